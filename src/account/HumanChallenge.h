#pragma once

#include <string>

namespace account {

/// The browser human check that opens a registration or a password reset.
struct HumanChallenge {
    /// 36 characters of lower-case hex digits and "-".
    std::string id;
    /// The address, trimmed.
    std::string email;
    /// "register" or "reset".
    std::string purpose;
    /// The check's page: the service origin, "/v1/auth/human/page/" and the id.
    std::string url;

    friend bool operator==(const HumanChallenge&, const HumanChallenge&) = default;
};

} // namespace account
