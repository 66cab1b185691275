#pragma once

#include "account/CapabilityKeys.h"

#include <optional>
#include <string>
#include <string_view>

namespace account {

/// The capability switches of one account as the account hub sees them.
struct AccountAccessState {
    /// The account whose switches these are; none when no account is bound.
    std::optional<std::string> owner;
    /// The seven switches after a valid cache entry or reply; empty otherwise.
    CapabilityPolicy policy;
    /// A refresh for this owner is running.
    bool busy = false;
    /// The text of the last failed refresh.
    std::optional<std::string> message;

    friend bool operator==(const AccountAccessState&, const AccountAccessState&) = default;

    /// Whether the feature of `key` may show. Unknown keys are refused; a known key without a
    /// switch is allowed, because the service enforces capabilities itself and an empty or stale
    /// policy must not lock a user out of what the service would serve.
    [[nodiscard]] bool allows(std::string_view key) const;

    /// "AccountAccessState(owner=…, policy={game.djmax=true, …}, busy=…, message=…)".
    [[nodiscard]] std::string toString() const;
};

} // namespace account
