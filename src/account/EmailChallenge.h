#pragma once

#include <cstdint>
#include <string>

namespace account {

/// A code mailed for a human check that passed.
struct EmailChallenge {
    /// Chosen by the service; any text.
    std::string id;
    std::string email;
    std::string purpose;
    /// Seconds until another code may be asked for, as the service said (60 when it did not).
    std::int32_t resendAfter = 60;

    friend bool operator==(const EmailChallenge&, const EmailChallenge&) = default;
};

} // namespace account
