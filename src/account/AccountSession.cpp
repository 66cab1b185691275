#include "account/AccountSession.h"

#include "account/BrowserSessionReset.h"

#include "account/AccountError.h"
#include "account/AccountHttp.h"
#include "account/AccountId.h"
#include "account/AccountTexts.h"
#include "account/ReplyMembers.h"

#include "core/Failure.h"
#include "core/SecureRandom.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace account {

namespace {

core::json::Value refreshBody(const std::string& refreshToken, const std::string& requestId)
{
    core::json::Value body = core::json::Value::object();
    body.set("refresh_token", core::json::Value::string(refreshToken));
    body.set("request_id", core::json::Value::string(requestId));
    return body;
}

bool isUnauthorised(const AccountError& error)
{
    return error.status() == 401;
}

} // namespace

AccountSession::AccountSession(const AccountHttp& transport, SessionVault vault, core::Clock& clock)
    : transport_(transport)
    , vault_(std::move(vault))
    , clock_(clock)
{
}

void AccountSession::publish(std::optional<AccountUser> user)
{
    state_.set(AccountState { false, std::move(user) });
}

void AccountSession::restore()
{
    core::FairMutex::Guard hold(lock_);
    const AccountState before = state_.value();
    try {
        std::optional<StoredSession> stored = vault_.read();
        core::ensureActive();
        if (!stored) {
            generation_.advance();
            session_.reset();
            publish(std::nullopt);
            return;
        }
        core::require(isRestorable(*stored));
        generation_.advance();
        session_ = std::move(stored);
        publish(AccountUser { session_->userId, session_->email });
    } catch (const core::Cancelled&) {
        publish(before.user);
        throw;
    } catch (const std::exception&) {
        // A session that cannot be read is dropped: the user signs in again.
        core::nonCancellable([this] { forgetLocked(); });
    }
}

AccountSession::Grant AccountSession::grantLocked() const
{
    return Grant { session_->access, generation_.current() };
}

AccountSession::Grant AccountSession::authorise(const std::optional<std::string>& expectedUserId)
{
    core::FairMutex::Guard hold(lock_);
    if (expectedUserId && (!session_ || session_->userId != *expectedUserId)) {
        throw core::Cancelled(std::string(texts::kAccountSwitched));
    }
    try {
        if (!session_) {
            throw AccountError(std::string(texts::kSignInAgain), 401);
        }
        if (session_->pendingRefreshId || session_->expires <= clock_.wallMillis() + kRenewalMarginMillis) {
            renewLocked();
        }
    } catch (const AccountError& error) {
        if (isUnauthorised(error)) {
            core::nonCancellable([this] { forgetLocked(); });
        }
        throw;
    }
    core::ensureActive();
    return grantLocked();
}

AccountSession::Grant AccountSession::renewAfterRejection(const Grant& used)
{
    core::FairMutex::Guard hold(lock_);
    checkCurrent(used.generation);
    try {
        if (!session_) {
            throw AccountError(std::string(texts::kSignInAgain), 401);
        }
        // When another caller's renewal already replaced the rejected token, that one is tried.
        if (session_->access == used.token || session_->pendingRefreshId) {
            renewLocked();
        }
    } catch (const AccountError& error) {
        if (isUnauthorised(error)) {
            core::nonCancellable([this] { forgetLocked(); });
        }
        throw;
    }
    core::ensureActive();
    return grantLocked();
}

void AccountSession::forgetIfCurrent(std::uint64_t generation)
{
    core::nonCancellable([&] {
        core::FairMutex::Guard hold(lock_);
        if (generation_.isCurrent(generation)) {
            forgetLocked();
        }
    });
}

void AccountSession::checkCurrent(std::uint64_t generation) const
{
    if (!generation_.isCurrent(generation)) {
        throw core::Cancelled(std::string(texts::kAccountSwitched));
    }
}

void AccountSession::renewLocked()
{
    // Once begun, a renewal finishes: the pending id in the vault must match what was sent.
    core::nonCancellable([this] {
        if (!session_) {
            throw AccountError(std::string(texts::kSignInAgain), 401);
        }
        const StoredSession current = *session_;
        const std::string requestId = current.pendingRefreshId.value_or(core::randomUuid());
        core::require(isAccountId(requestId));
        StoredSession pending = current;
        pending.pendingRefreshId = requestId;
        vault_.write(pending);
        session_ = pending;

        const core::json::Value answer
            = transport_.request("/v1/auth/refresh", "POST", refreshBody(current.refresh, requestId), std::nullopt);
        std::string access = requiredText(answer, "access_token");
        std::string refresh = requiredText(answer, "refresh_token");
        const std::int64_t expiresIn
            = std::clamp<std::int64_t>(requiredLong(answer, "expires_in"), 0, kMaxExpiresInSeconds);
        const StoredSession next { current.userId, current.email, std::move(access), std::move(refresh),
            clock_.wallMillis() + expiresIn * 1000, std::nullopt };
        if (!isRestorable(next)) {
            // Tokens that the next start would refuse end the session now, as a rejected refresh does.
            throw AccountError(std::string(texts::kSignInAgain), 401);
        }
        try {
            vault_.write(next);
        } catch (...) {
            // The service has rotated the tokens; the new refresh token must not stay valid unkept.
            try {
                revoke(next.refresh);
            } catch (const std::exception&) {
            }
            throw;
        }
        session_ = next;
    });
}

void AccountSession::forgetLocked()
{
    if (BrowserSessionReset* reset = browserReset_.load()) {
        reset->reset();
    }
    generation_.advance();
    session_.reset();
    try {
        vault_.clear();
    } catch (...) {
        publish(std::nullopt);
        throw;
    }
    publish(std::nullopt);
}

void AccountSession::logout()
{
    core::nonCancellable([this] {
        std::optional<StoredSession> signedOut;
        std::exception_ptr clearFailure;
        {
            core::FairMutex::Guard hold(lock_);
            signedOut = session_;
            try {
                forgetLocked();
            } catch (const std::exception&) {
                clearFailure = std::current_exception();
            }
        }
        // Outside the lock: an unreachable service never holds up the sign-out itself.
        if (signedOut) {
            try {
                revoke(signedOut->refresh);
            } catch (const std::exception&) {
            }
        }
        if (clearFailure) {
            std::rethrow_exception(clearFailure);
        }
    });
}

void AccountSession::revoke(const std::string& refreshToken) const
{
    core::json::Value body = core::json::Value::object();
    body.set("refresh_token", core::json::Value::string(refreshToken));
    static_cast<void>(transport_.request("/v1/auth/logout", "POST", body, std::nullopt));
}

void AccountSession::adopt(const StoredSession& session, const AccountUser& user)
{
    core::require(isRestorable(session));
    vault_.write(session);
    generation_.advance();
    session_ = session;
    publish(user);
}

} // namespace account
