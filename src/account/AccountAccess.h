#pragma once

#include "account/AccountAccessState.h"
#include "account/NativePreferences.h"

#include "core/async/FairMutex.h"
#include "core/async/Generation.h"
#include "core/async/StateFlow.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace core {
class Clock;
}

namespace account {

class AccountService;

/// The capability store: binds the switches to the signed-in account, shows each account's last
/// known switches from the file "qz-account-access" at once, and refreshes them from the service
/// at most once a minute unless forced. Keyed by the bare account id. Work begun for an earlier
/// bind never overwrites a newer state. Calls block a worker thread (never Main).
class AccountAccess {
public:
    static constexpr std::int64_t kRefreshThrottleMillis = 60'000;

    /// `service` and `clock` outlive the store.
    AccountAccess(AccountService& service, NativePreferences preferences, core::Clock& clock);

    [[nodiscard]] const core::StateFlow<AccountAccessState>& state() const { return state_; }

    /// Binds `owner` (none when nobody is signed in): publishes its cached switches, or none, and
    /// then refreshes them by force. Publishes nothing unless `owner` is who is signed in.
    void bind(const std::optional<std::string>& owner);

    /// Refreshes the bound owner's switches from the service. Does nothing for another owner, when
    /// `owner` is not signed in, or, unforced, within a minute of the last refresh. A failure keeps
    /// the switches and shows its text in `message`.
    void refresh(const std::string& owner, bool force);

private:
    [[nodiscard]] CapabilityPolicy cachedPolicy(const std::string& owner) const;
    [[nodiscard]] bool signedInAs(const std::optional<std::string>& owner) const;
    /// Applies `change` to the state while `taken` is the current bind.
    template <class Change> void updateIfCurrent(std::uint64_t taken, Change change);

    AccountService& service_;
    NativePreferences preferences_;
    core::Clock& clock_;
    core::StateFlow<AccountAccessState> state_ { AccountAccessState {} };
    core::FairMutex refreshMutex_;
    core::Generation generation_;
    std::atomic<std::int64_t> lastRefreshAt_ { 0 };
};

} // namespace account
