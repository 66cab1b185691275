#pragma once

#include "core/Bytes.h"
#include "core/HttpHeaders.h"

#include <cstdint>

namespace core {

/// The status line and header fields of the final reply of an exchange (after any redirects the
/// client followed).
struct HttpResponseHead {
    std::int32_t status = 0;
    HttpHeaders headers;
};

/// A whole reply: its head and the body read under a byte cap.
struct HttpResponse {
    std::int32_t status = 0;
    HttpHeaders headers;
    Bytes body;
};

} // namespace core
