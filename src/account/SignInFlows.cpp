#include "account/SignInFlows.h"

#include "account/AccountError.h"
#include "account/AccountHttp.h"
#include "account/AccountId.h"
#include "account/AccountSession.h"
#include "account/AccountTexts.h"
#include "account/Credential.h"
#include "account/ReplyMembers.h"

#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/json/Value.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace account {

namespace {

using core::json::Value;

std::string trimmed(std::string_view text)
{
    return std::string(core::text::trim(text));
}

Value textBody(std::initializer_list<std::pair<std::string_view, std::string_view>> members)
{
    Value body = Value::object();
    for (const auto& [key, value] : members) {
        body.set(std::string(key), Value::string(std::string(value)));
    }
    return body;
}

Value credentialBody(std::string_view key, std::string_view value, std::u16string_view password)
{
    // Derived first: a password the service cannot receive stops the call before any request.
    std::string credential = deriveCredential(password);
    Value body = textBody({ { key, value }, { "password", credential } });
    body.set("credential_version", Value::number(CREDENTIAL_VERSION));
    return body;
}

} // namespace

StoredSession signedInSession(const Value& tokens, const Value& me, std::int64_t nowMillis)
{
    StoredSession session;
    session.access = requiredText(tokens, "access_token");
    session.refresh = requiredText(tokens, "refresh_token");
    session.userId = requiredText(me, "id");
    session.email = requiredText(me, "email");
    const std::int64_t expiresIn
        = std::clamp<std::int64_t>(requiredLong(tokens, "expires_in"), 0, AccountSession::kMaxExpiresInSeconds);
    session.expires = nowMillis + expiresIn * 1000;
    core::require(isRestorable(session));
    return session;
}

HumanChallenge humanChallengeOf(
    const Value& answer, std::string_view baseUrl, std::string email, std::string_view purpose)
{
    std::string id = requiredText(answer, "id");
    std::string url = requiredText(answer, "url");
    core::require(isAccountId(id) && url == std::string(baseUrl) + "/v1/auth/human/page/" + id);
    return HumanChallenge { std::move(id), std::move(email), std::string(purpose), std::move(url) };
}

SignInFlows::SignInFlows(const AccountHttp& transport, AccountSession& session, core::Clock& clock)
    : transport_(transport)
    , session_(session)
    , clock_(clock)
{
}

HumanChallenge SignInFlows::startHuman(std::string_view email, std::string_view purpose) const
{
    core::require(purpose == "register" || purpose == "reset");
    const std::string address = trimmed(email);
    const Value answer = transport_.request(
        "/v1/auth/human/start", "POST", textBody({ { "email", address }, { "purpose", purpose } }), std::nullopt);
    return humanChallengeOf(answer, transport_.baseUrl(), address, purpose);
}

EmailChallenge SignInFlows::challenge(const HumanChallenge& human, std::string_view token) const
{
    const Value answer = transport_.request("/v1/auth/v2/challenges", "POST",
        textBody({ { "email", human.email }, { "purpose", human.purpose }, { "human_id", human.id },
            { "human_token", token } }),
        std::nullopt);
    std::string id = requiredText(answer, "challenge_id");
    const std::int32_t resendAfter = optionalInt(answer, "resend_after").value_or(60);
    return EmailChallenge { std::move(id), trimmed(human.email), human.purpose, resendAfter };
}

EmailGrant SignInFlows::verifyEmail(const EmailChallenge& challenge, std::string_view code) const
{
    const Value answer = transport_.request("/v1/auth/v2/verify", "POST",
        textBody({ { "email", challenge.email }, { "purpose", challenge.purpose }, { "challenge_id", challenge.id },
            { "code", code } }),
        std::nullopt);
    std::string grant = requiredText(answer, "grant");
    const std::int64_t now = clock_.monotonicMillis();
    const std::int64_t seconds = std::clamp<std::int64_t>(requiredLong(answer, "expires_in"), 1, 600);
    return EmailGrant { std::move(grant), challenge.email, challenge.purpose, now + seconds * 1000 };
}

void SignInFlows::completePassword(const EmailGrant& grant, std::u16string_view password)
{
    session_.locked([&] {
        if (clock_.monotonicMillis() >= grant.expiresAt) {
            throw AccountError(std::string(texts::kEmailGrantExpired));
        }
        const Value answer = transport_.request(
            "/v1/auth/v2/complete", "POST", credentialBody("grant", grant.token, password), std::nullopt);
        if (grant.purpose == "register") {
            accept(answer);
        }
    });
}

void SignInFlows::login(std::string_view email, std::u16string_view password)
{
    session_.locked([&] {
        const Value answer = transport_.request(
            "/v1/auth/login", "POST", credentialBody("email", trimmed(email), password), std::nullopt);
        accept(answer);
    });
}

void SignInFlows::accept(const Value& tokens)
{
    const std::string access = requiredText(tokens, "access_token");
    const std::string refresh = requiredText(tokens, "refresh_token");
    try {
        const Value me = transport_.request("/v1/me", "GET", std::nullopt, access);
        const StoredSession session = signedInSession(tokens, me, clock_.wallMillis());
        core::ensureActive();
        session_.adopt(session, AccountUser { session.userId, session.email });
    } catch (...) {
        // The service has issued these tokens; they must not outlive a sign-in that did not complete.
        core::nonCancellable([&] {
            try {
                session_.revoke(refresh);
            } catch (const std::exception&) {
            }
        });
        throw;
    }
}

} // namespace account
