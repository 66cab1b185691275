#pragma once

#include "core/Failure.h"

#include <cstdint>
#include <string>

namespace account {

/// The failure of an account-service call: the user text that screens show unchanged, the HTTP
/// status of a failed reply (401 when there is no session; 0 for transport failures and for
/// checks that callers raise themselves) and the seconds the service asked the client to wait.
class AccountError : public core::Failure {
public:
    /// `retryAfter` is clamped to 0..86400.
    explicit AccountError(const std::string& message, std::int32_t status = 0, std::int32_t retryAfter = 0);

    [[nodiscard]] std::int32_t status() const { return status_; }
    [[nodiscard]] std::int32_t retryAfter() const { return retryAfter_; }

private:
    std::int32_t status_;
    std::int32_t retryAfter_;
};

} // namespace account
