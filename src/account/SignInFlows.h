#pragma once

#include "account/EmailChallenge.h"
#include "account/EmailGrant.h"
#include "account/HumanChallenge.h"
#include "account/StoredSession.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {
class Clock;
}
namespace core::json {
class Value;
}

namespace account {

class AccountHttp;
class AccountSession;

/// The session that a sign-in's token answer (`tokens`) and the "/v1/me" answer (`me`) give at
/// the wall time `nowMillis`: the account id and e-mail of `me`, the tokens, and an expiry
/// `expires_in` seconds ahead (within 0 s..1 year). Throws JsonError for a member that is missing
/// or no primitive, InvalidArgument("Failed requirement.") for what a later start would not
/// restore (isRestorable).
[[nodiscard]] StoredSession signedInSession(
    const core::json::Value& tokens, const core::json::Value& me, std::int64_t nowMillis);

/// The human check of a "/v1/auth/human/start" answer for `email` and `purpose`: its id must be a
/// lower-case id and its url exactly `baseUrl` + "/v1/auth/human/page/" + id (InvalidArgument
/// otherwise; JsonError for a missing member).
[[nodiscard]] HumanChallenge humanChallengeOf(
    const core::json::Value& answer, std::string_view baseUrl, std::string email, std::string_view purpose);

/// The steps that create a signed-in session: sign-in with address and password, and
/// registration or password reset through a human check, an e-mail code and a verified-address
/// grant. Passwords leave only as their derived credential (version 2). Every step blocks a worker
/// thread; none retries.
class SignInFlows {
public:
    /// All three outlive the flows.
    SignInFlows(const AccountHttp& transport, AccountSession& session, core::Clock& clock);

    /// Starts a human check for "register" or "reset" (exactly; else InvalidArgument before any
    /// request). The answer's id must be a lower-case id and its url exactly the check's page.
    [[nodiscard]] HumanChallenge startHuman(std::string_view email, std::string_view purpose) const;

    /// Has the service mail a code, with the token the human-check page handed back.
    [[nodiscard]] EmailChallenge challenge(const HumanChallenge& human, std::string_view token) const;

    /// Trades the typed code for a grant valid 1..600 s on the monotonic clock.
    [[nodiscard]] EmailGrant verifyEmail(const EmailChallenge& challenge, std::string_view code) const;

    /// Sets the password of a granted address; for "register" the new account is signed in. An
    /// expired grant fails with AccountError("邮箱验证已过期，请重新获取验证码") before any request.
    void completePassword(const EmailGrant& grant, std::u16string_view password);

    /// Signs in; a new session replaces any earlier one.
    void login(std::string_view email, std::u16string_view password);

private:
    /// Stores the session of a token answer and publishes its user. The caller holds the session
    /// lock. A failure after the tokens were read revokes the new refresh token first.
    void accept(const core::json::Value& tokens);

    const AccountHttp& transport_;
    AccountSession& session_;
    core::Clock& clock_;
};

} // namespace account
