#pragma once

#include <string>

namespace account {

/// Who is signed in.
struct AccountUser {
    /// 36 characters, each a lower-case hex digit or "-".
    std::string id;
    /// The account's address as the service returned it.
    std::string email;

    friend bool operator==(const AccountUser&, const AccountUser&) = default;

    /// "AccountUser(id=…, email=…)".
    [[nodiscard]] std::string toString() const;
};

} // namespace account
