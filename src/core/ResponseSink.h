#pragma once

#include "core/Bytes.h"
#include "core/HttpResponse.h"

namespace core {

/// Takes a reply while its transfer runs: first the head, then the body piece by piece. Throwing
/// from either stops the transfer at once, and the exchange fails with what was thrown.
class ResponseSink {
public:
    virtual ~ResponseSink() = default;

    /// The final reply's head, before any of its body; called once per exchange that gets a reply.
    virtual void head(const HttpResponseHead& head) = 0;

    /// The next piece of the body; not called for an empty body.
    virtual void body(ByteView chunk) = 0;
};

} // namespace core
