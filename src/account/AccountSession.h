#pragma once

#include "account/AccountState.h"
#include "account/SessionVault.h"
#include "account/StoredSession.h"

#include "core/async/FairMutex.h"
#include "core/async/Generation.h"
#include "core/async/StateFlow.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace core {
class Clock;
}

namespace account {

class BrowserSessionReset;

class AccountHttp;

/// The signed-in session of the account service: the tokens in memory, their copy in the vault,
/// the published AccountState, renewal and sign-out.
///
/// One fair lock guards reading and renewing the tokens, never a whole request: a request takes
/// a grant (the access token and the session's generation) and sends without the lock. Every
/// change of session (sign-in, sign-out, a rejected session) advances the generation, so answers
/// to requests of an earlier session are dropped as "账号已切换" instead of reaching their caller.
/// Renewal is single-flight: a second caller waits for the lock and finds fresh tokens.
///
/// Every operation blocks a worker thread (never Main).
class AccountSession {
public:
    /// Renew when the access token ends within this margin.
    static constexpr std::int64_t kRenewalMarginMillis = 30'000;
    /// `expires_in` beyond a year is taken as a year, so adding it cannot overflow.
    static constexpr std::int64_t kMaxExpiresInSeconds = 365LL * 24 * 60 * 60;

    /// What a request sends with: the access token of one session.
    struct Grant {
        std::string token;
        std::uint64_t generation = 0;
    };

    /// `transport` outlives the session.
    AccountSession(const AccountHttp& transport, SessionVault vault, core::Clock& clock);

    /// Starts as checking, signed out.
    [[nodiscard]] const core::StateFlow<AccountState>& state() const { return state_; }

    /// Reads the stored session once at start. A valid one is published as signed in (also when
    /// expired: the first request renews it); none, or one that fails to read, decode or check,
    /// leaves the state signed out (and the item deleted). A cancellation puts back the user
    /// published before and passes through; only that and a failed deletion leave this call.
    void restore();

    /// The grant for a request. With `expectedUserId`, a session of another account (or none)
    /// cancels with "账号已切换" and nothing is sent. Without a session: AccountError("请重新登录",
    /// 401) after signing out. Renews first when a refresh is pending or the token ends within the
    /// margin; a renewal that fails passes its failure on.
    [[nodiscard]] Grant authorise(const std::optional<std::string>& expectedUserId);

    /// The grant to repeat a request that `used` got a 401 for: cancels with "账号已切换" when the
    /// session changed meanwhile; takes the newer token when another caller renewed meanwhile;
    /// renews otherwise.
    [[nodiscard]] Grant renewAfterRejection(const Grant& used);

    /// Signs out after a final 401, unless the session changed since `generation`.
    void forgetIfCurrent(std::uint64_t generation);

    /// Cancels with "账号已切换" when the session changed since `generation`.
    void checkCurrent(std::uint64_t generation) const;

    /// Signs out at once (the state is signed out and the item deleted, whatever the network
    /// does), then revokes the old refresh token, ignoring the outcome. Runs to its end even when
    /// the caller is cancelled. A failed deletion passes through after the revocation.
    void logout();

    /// Told before the session is forgotten, so the community site's data go with it; null for
    /// none. It outlives the session.
    void setBrowserSessionReset(BrowserSessionReset* reset) { browserReset_.store(reset); }

    /// Asks the service to revoke `refreshToken`; failures reach the caller.
    void revoke(const std::string& refreshToken) const;

    /// Runs `block` holding the lock, for the sign-in steps that store a session.
    template <class Block> decltype(auto) locked(Block&& block)
    {
        core::FairMutex::Guard hold(lock_);
        return std::forward<Block>(block)();
    }

    /// Stores `session` as the signed-in session of `user` and publishes it. The caller holds the
    /// lock. A session that is not restorable (isRestorable) is refused with InvalidArgument("Failed
    /// requirement."); that and a failed vault write pass through and change nothing.
    void adopt(const StoredSession& session, const AccountUser& user);

private:
    void renewLocked();
    void forgetLocked();
    [[nodiscard]] Grant grantLocked() const;
    void publish(std::optional<AccountUser> user);

    const AccountHttp& transport_;
    SessionVault vault_;
    core::Clock& clock_;
    core::FairMutex lock_;
    core::Generation generation_;
    // Guarded by lock_.
    std::optional<StoredSession> session_;
    core::StateFlow<AccountState> state_ { AccountState { true, std::nullopt } };
    std::atomic<BrowserSessionReset*> browserReset_ { nullptr };
};

} // namespace account
