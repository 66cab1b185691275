#pragma once

#include "core/DecimalText.h"
#include "core/Failure.h"

#include <cstdint>

namespace djmax {

/// A Steam or price-history request answered with a status outside 200–299: an I/O failure that
/// carries the status and how long the server asked the client to wait.
class SteamHttpException : public core::IoError {
public:
    SteamHttpException(std::int32_t status, std::int64_t retryAfterSeconds)
        : core::IoError("Steam HTTP " + core::decimalText(status), false)
        , status_(status)
        , retryAfterSeconds_(retryAfterSeconds)
    {
    }

    [[nodiscard]] std::int32_t status() const { return status_; }
    [[nodiscard]] std::int64_t retryAfterSeconds() const { return retryAfterSeconds_; }

    /// 403 and 429: the service wants the client to back off.
    [[nodiscard]] bool asksToBackOff() const { return status_ == 403 || status_ == 429; }

private:
    std::int32_t status_;
    std::int64_t retryAfterSeconds_;
};

} // namespace djmax
