#pragma once

#include "account/AccountUser.h"

#include <optional>
#include <string>

namespace account {

/// The sign-in state that the UI follows: checking (the stored session is being read at start),
/// signed out, or signed in as `user`. The default is signed out.
struct AccountState {
    bool checking = false;
    std::optional<AccountUser> user;

    friend bool operator==(const AccountState&, const AccountState&) = default;

    /// "AccountState(checking=…, user=…)", the user as its text form or "null".
    [[nodiscard]] std::string toString() const;
};

} // namespace account
