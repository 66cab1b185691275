#pragma once

#include "account/AccountAccess.h"
#include "account/AccountHttp.h"
#include "account/AccountSession.h"
#include "account/AccountState.h"
#include "account/SignInFlows.h"

#include "core/async/StateFlow.h"
#include "core/json/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {
class Clock;
class KeychainStore;
} // namespace core

namespace account {

/// The one client of the account service for everything that needs the signed-in account: it
/// restores the stored session at start, signs requests with the bearer token, renews it before
/// it ends and once after a 401, runs the sign-in steps, and owns the capability store. Every
/// operation blocks a worker thread (never Main).
class AccountService {
public:
    /// `keychain` and `clock` outlive the service. The capability cache is the preference file
    /// "qz-account-access".
    AccountService(AccountHttp transport, SessionVault vault, core::KeychainStore& keychain, core::Clock& clock);
    AccountService(const AccountService&) = delete;
    AccountService& operator=(const AccountService&) = delete;

    [[nodiscard]] const core::StateFlow<AccountState>& state() const { return session_.state(); }
    [[nodiscard]] AccountAccess& access() { return access_; }
    [[nodiscard]] const AccountHttp& transport() const { return transport_; }

    /// Reads the stored session once at start (see AccountSession::restore).
    void restore() { session_.restore(); }

    /// Sends `method` `path` with `body` as the signed-in account and returns the reply's object.
    /// With `expectedUserId`, never answers for another account: a session of someone else, or
    /// one that changes while the request runs, cancels with "账号已切换". A 401 renews the tokens
    /// and repeats the request once; a second 401 signs out. Failures: InvalidArgument for a bad
    /// path (before anything is sent), AccountError, and a renewal's own failures.
    [[nodiscard]] core::json::Value request(std::string_view path, std::string_view method,
        const std::optional<core::json::Value>& body, const std::optional<std::string>& expectedUserId);

    /// Like request(), for a path that the service relays to another service: a 401 that is still
    /// there after a successful renewal came from the other service, so it passes on as the
    /// caller's AccountError and the account stays signed in. A renewal the service refuses still
    /// signs out.
    [[nodiscard]] core::json::Value relay(std::string_view path, std::string_view method,
        const std::optional<core::json::Value>& body, const std::string& expectedUserId);

    /// Reports that `owner` opened the room of `game`.
    void activity(std::string_view game, const std::string& owner);

    /// The community site's data go whenever the session is forgotten; `reset` outlives the service.
    void setBrowserSessionReset(BrowserSessionReset* reset) { session_.setBrowserSessionReset(reset); }

    /// Signs out (see AccountSession::logout).
    void logout() { session_.logout(); }

    /// Deletes `owner`'s inbox cache: its file and every secret-store item of its service (its key
    /// among them); InvalidState("消息缓存暂未清理，请重试") when either refuses. Leaves the session
    /// and the cache's install marker alone.
    void eraseInbox(const std::string& owner);

    [[nodiscard]] HumanChallenge startHuman(std::string_view email, std::string_view purpose) const
    {
        return signIn_.startHuman(email, purpose);
    }
    [[nodiscard]] EmailChallenge challenge(const HumanChallenge& human, std::string_view token) const
    {
        return signIn_.challenge(human, token);
    }
    [[nodiscard]] EmailGrant verifyEmail(const EmailChallenge& challenge, std::string_view code) const
    {
        return signIn_.verifyEmail(challenge, code);
    }
    void completePassword(const EmailGrant& grant, std::u16string_view password)
    {
        signIn_.completePassword(grant, password);
    }
    void login(std::string_view email, std::u16string_view password) { signIn_.login(email, password); }

private:
    [[nodiscard]] core::json::Value requestAs(std::string_view path, std::string_view method,
        const std::optional<core::json::Value>& body, const std::optional<std::string>& expectedUserId,
        bool signOutOnRejection);
    [[nodiscard]] core::json::Value send(const AccountSession::Grant& grant, std::string_view path,
        std::string_view method, const std::optional<core::json::Value>& body);

    AccountHttp transport_;
    core::KeychainStore& keychain_;
    AccountSession session_;
    SignInFlows signIn_;
    AccountAccess access_;
};

/// The secret-store service of `owner`'s inbox cache: the bundle identifier, ".inbox." and the
/// SHA-256 hex of the owner.
[[nodiscard]] std::string inboxKeychainService(std::string_view owner);

/// The file of `owner`'s inbox cache: "inbox/" + the SHA-256 hex of the owner + ".bin" in the
/// application-support directory.
[[nodiscard]] std::string inboxFilePath(std::string_view owner);

} // namespace account
