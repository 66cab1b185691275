#pragma once

#include "core/Failure.h"

#include <string>

namespace core {

/// An HTTP exchange failed below HTTP: name resolution, connection, TLS, or the stream broke.
/// `code` is libcurl's result code, which networkFailure sorts into a kind. The text is libcurl's
/// short description of the code; it never holds the address, so no token in a query leaks.
class HttpTransportFailure : public Failure {
public:
    HttpTransportFailure(int code, const std::string& description)
        : Failure(description)
        , code_(code)
    {
    }

    [[nodiscard]] int code() const { return code_; }

private:
    int code_;
};

} // namespace core
