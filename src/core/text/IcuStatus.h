#pragma once

#include "core/Failure.h"

#include <new>
#include <string>

#include <unicode/utypes.h>

namespace core::text::detail {

// ICU reports failures through a status code; only allocation failures and internal
// faults reach this point, since callers hand ICU well-formed text.
inline void throwIfFailed(UErrorCode status, const char* operation)
{
    if (status == U_MEMORY_ALLOCATION_ERROR) {
        throw std::bad_alloc();
    }
    if (U_FAILURE(status)) {
        throw InvalidState(std::string(operation) + " failed: " + u_errorName(status));
    }
}

} // namespace core::text::detail
