#pragma once

#include "core/CoreTexts.h"
#include "core/Failure.h"

#include <string>

namespace core {

/// Which of a client's time-outs ran out.
enum class HttpTimeoutKind {
    Request, ///< the whole exchange took too long
    Connect, ///< no connection (TCP and TLS) within the connect time-out
    Socket, ///< the connection stayed silent longer than the socket time-out
};

/// An HTTP exchange ran out of one of its client's time-outs.
class HttpTimeout : public Failure {
public:
    explicit HttpTimeout(HttpTimeoutKind kind)
        : Failure(describe(kind))
        , kind_(kind)
    {
    }

    [[nodiscard]] HttpTimeoutKind kind() const { return kind_; }

private:
    static std::string describe(HttpTimeoutKind kind)
    {
        switch (kind) {
        case HttpTimeoutKind::Request:
            return std::string(texts::kRequestTimedOut);
        case HttpTimeoutKind::Connect:
            return std::string(texts::kConnectTimedOut);
        case HttpTimeoutKind::Socket:
            return std::string(texts::kSocketSilent);
        }
        return std::string(texts::kRequestTimedOut);
    }

    HttpTimeoutKind kind_;
};

} // namespace core
