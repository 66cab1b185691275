#pragma once

#include <cstdint>
#include <string>

namespace account {

/// Short-lived proof that the user owns the address. It carries the grant token, so it has no
/// text form and is never shown or logged.
struct EmailGrant {
    std::string token;
    std::string email;
    std::string purpose;
    /// Deadline on the monotonic clock, in milliseconds; not a wall-clock time.
    std::int64_t expiresAt = 0;

    friend bool operator==(const EmailGrant&, const EmailGrant&) = default;
};

} // namespace account
