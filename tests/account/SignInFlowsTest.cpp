#include "SessionFixture.h"

#include "account/AccountError.h"
#include "account/Credential.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

namespace account {
namespace {

using test::kAlice;
using test::kBob;
using testing_support::jsonReply;
using testing_support::RecordedRequest;

const std::string kHumanId = "c0ffee00-0000-4000-8000-00000000c0de";

class SignInFlowsTest : public test::SessionFixture {
protected:
    void SetUp() override
    {
        callers.run([&] { service.restore(); });
    }

    void answerLogin(std::string json)
    {
        fake.server().reply("POST", "/v1/auth/login", jsonReply(200, std::move(json)));
    }
    void answerMe(const std::string& id, const std::string& email = "alice@example.com")
    {
        fake.server().reply("GET", "/v1/me", jsonReply(200, R"({"id":)" + id + R"(,"email":")" + email + R"("})"));
    }
    void login(std::string_view email, std::u16string_view password)
    {
        callers.run([&] { service.login(email, password); });
    }
    [[nodiscard]] std::vector<RecordedRequest> revocations() const
    {
        return fake.requestsTo("POST", "/v1/auth/logout");
    }

    static constexpr std::string_view kTokens = R"({"access_token":"acc-1","refresh_token":"ref-1","expires_in":900})";
};

TEST_F(SignInFlowsTest, ASignInStoresAndPublishesTheProfilesAccount)
{
    answerLogin(std::string(kTokens));
    answerMe("\"" + kAlice + "\"");
    login("  Alice@Example.com\u3000", u"hunter2");

    const auto sent = fake.requestsTo("POST", "/v1/auth/login");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].body,
        R"({"email":"Alice@Example.com","password":")" + deriveCredential(u"hunter2") + R"(","credential_version":2})");
    EXPECT_EQ(fake.requestsTo("GET", "/v1/me")[0].header("Authorization"), "Bearer acc-1");
    EXPECT_EQ(service.state().value(), (AccountState { false, AccountUser { kAlice, "alice@example.com" } }));
    EXPECT_EQ(stored(),
        (StoredSession { kAlice, "alice@example.com", "acc-1", "ref-1", clock.wallMillis() + 900'000, std::nullopt }));
    EXPECT_TRUE(revocations().empty());
}

TEST_F(SignInFlowsTest, ASecondSignInReplacesTheFirstWithoutRevokingIt)
{
    answerLogin(std::string(kTokens));
    answerMe("\"" + kAlice + "\"");
    login("alice@example.com", u"pw");
    answerLogin(R"({"access_token":"acc-2","refresh_token":"ref-2","expires_in":60})");
    answerMe("\"" + kBob + "\"", "bob@example.com");
    login("bob@example.com", u"pw");
    EXPECT_EQ(stored()->userId, kBob);
    EXPECT_EQ(service.state().value().user->email, "bob@example.com");
    EXPECT_TRUE(revocations().empty());
}

TEST_F(SignInFlowsTest, WhatFailsAfterTheTokensArrivedRevokesThem)
{
    fake.server().reply("POST", "/v1/auth/logout", jsonReply(200, "{}"));
    answerLogin(std::string(kTokens));
    fake.server().reply("GET", "/v1/me", jsonReply(500, R"({"detail":"资料暂不可用"})"));
    EXPECT_EQ(testing_support::failureText<AccountError>([&] { login("a@b.c", u"pw"); }), "资料暂不可用");

    answerMe("null");
    EXPECT_EQ(
        testing_support::failureText<core::InvalidArgument>([&] { login("a@b.c", u"pw"); }), "Failed requirement.");

    answerMe("\"" + kAlice + "\"");
    keychain.failSaves(true);
    EXPECT_EQ(testing_support::failureText<core::InvalidState>([&] { login("a@b.c", u"pw"); }), "无法保存安全存储");
    keychain.failSaves(false);

    const auto revoked = revocations();
    ASSERT_EQ(revoked.size(), 3U);
    for (const auto& request : revoked) {
        EXPECT_EQ(request.body, R"({"refresh_token":"ref-1"})");
    }
    EXPECT_EQ(service.state().value(), AccountState {});
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(SignInFlowsTest, ASessionTheNextStartWouldRefuseIsNotAdopted)
{
    fake.server().reply("POST", "/v1/auth/logout", jsonReply(200, "{}"));
    struct Case {
        std::string tokens;
        std::string email;
    };
    const std::vector<Case> cases {
        { R"({"access_token":" ","refresh_token":"ref-1","expires_in":900})", "alice@example.com" },
        { R"({"access_token":"acc-1","refresh_token":"\t","expires_in":900})", "alice@example.com" },
        { R"({"access_token":"","refresh_token":"","expires_in":900})", "alice@example.com" },
        { std::string(kTokens), " \u3000" },
        { std::string(kTokens), "" },
    };
    for (const Case& c : cases) {
        answerLogin(c.tokens);
        answerMe("\"" + kAlice + "\"", c.email);
        EXPECT_EQ(
            testing_support::failureText<core::InvalidArgument>([&] { login("a@b.c", u"pw"); }), "Failed requirement.")
            << c.tokens << " " << c.email;
        EXPECT_EQ(service.state().value(), AccountState {}) << c.tokens;
        EXPECT_EQ(stored(), std::nullopt) << c.tokens;
    }
    // What sign-in keeps, the next start restores.
    answerLogin(std::string(kTokens));
    answerMe("\"" + kAlice + "\"");
    login("alice@example.com", u"pw");
    callers.run([&] { service.restore(); });
    EXPECT_EQ(service.state().value(), (AccountState { false, AccountUser { kAlice, "alice@example.com" } }));
    EXPECT_TRUE(stored().has_value());
}

TEST_F(SignInFlowsTest, AnAnswerWithoutTokensFailsAndRevokesNothing)
{
    answerLogin("{}");
    EXPECT_THROW(login("a@b.c", u"pw"), core::json::JsonError);
    EXPECT_TRUE(fake.requestsTo("GET", "/v1/me").empty());
    EXPECT_TRUE(revocations().empty());
}

TEST_F(SignInFlowsTest, APasswordWithALoneSurrogateIsRefusedBeforeAnyRequest)
{
    EXPECT_EQ(
        testing_support::failureText<core::InvalidArgument>([&] { login("a@b.c", u"pw\xD800"); }), "密码包含无效字符");
    EXPECT_TRUE(fake.server().requests().empty());
    answerLogin(std::string(kTokens));
    answerMe("\"" + kAlice + "\"");
    login("a@b.c", u"pw"); // the lock was released
    EXPECT_TRUE(service.state().value().user);
}

TEST_F(SignInFlowsTest, TheHumanCheckMustComeBackAsAsked)
{
    const auto start = [&](std::string_view email, std::string_view purpose) {
        return callers.run([&] { return service.startHuman(email, purpose); });
    };
    for (const std::string purpose : { "login", "Register", "" }) {
        EXPECT_THROW(static_cast<void>(start("a@b.c", purpose)), core::InvalidArgument) << purpose;
    }
    EXPECT_TRUE(fake.server().requests().empty());

    const std::string page = fake.origin() + "/v1/auth/human/page/" + kHumanId;
    fake.server().reply(
        "POST", "/v1/auth/human/start", jsonReply(200, R"({"id":")" + kHumanId + R"(","url":")" + page + R"("})"));
    const HumanChallenge human = start(" a@b.c ", "register");
    EXPECT_EQ(human, (HumanChallenge { kHumanId, "a@b.c", "register", page }));
    EXPECT_EQ(fake.requestsTo("POST", "/v1/auth/human/start")[0].body, R"({"email":"a@b.c","purpose":"register"})");

    std::string upper = kHumanId;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    for (const auto& [id, url] :
        std::vector<std::pair<std::string, std::string>> { { upper, fake.origin() + "/v1/auth/human/page/" + upper },
            { kHumanId, "https://elsewhere.example/v1/auth/human/page/" + kHumanId },
            { kHumanId, fake.origin() + "//v1/auth/human/page/" + kHumanId }, { kHumanId, page + "?x=1" } }) {
        fake.server().reply(
            "POST", "/v1/auth/human/start", jsonReply(200, R"({"id":")" + id + R"(","url":")" + url + R"("})"));
        EXPECT_THROW(static_cast<void>(start("a@b.c", "reset")), core::InvalidArgument) << url;
    }
}

TEST_F(SignInFlowsTest, ChallengeAndVerifyReadTheirAnswers)
{
    const HumanChallenge human { kHumanId, " a@b.c ", "reset", "" };
    const auto challenge = [&](std::string answer) {
        fake.server().reply("POST", "/v1/auth/v2/challenges", jsonReply(200, std::move(answer)));
        return callers.run([&] { return service.challenge(human, "tok"); });
    };
    EXPECT_EQ(challenge(R"({"challenge_id":"ch-1"})"), (EmailChallenge { "ch-1", "a@b.c", "reset", 60 }));
    EXPECT_EQ(fake.requestsTo("POST", "/v1/auth/v2/challenges")[0].body,
        R"({"email":" a@b.c ","purpose":"reset","human_id":")" + kHumanId + R"(","human_token":"tok"})");
    EXPECT_EQ(challenge(R"({"challenge_id":7,"resend_after":"45"})").resendAfter, 45);
    EXPECT_EQ(challenge(R"({"challenge_id":"c","resend_after":-3})").resendAfter, -3);
    for (const std::string answer : { R"({"challenge_id":"c","resend_after":4.5})",
             R"({"challenge_id":"c","resend_after":null})", R"({"resend_after":5})", R"({"challenge_id":{}})" }) {
        EXPECT_THROW(static_cast<void>(challenge(answer)), core::json::JsonError) << answer;
    }

    const EmailChallenge sent { "ch-1", "a@b.c", "reset", 60 };
    for (const auto& [given, seconds] : std::vector<std::pair<std::string, std::int64_t>> {
             { "0", 1 }, { "3600", 600 }, { "-10", 1 }, { "\"120\"", 120 } }) {
        fake.server().reply(
            "POST", "/v1/auth/v2/verify", jsonReply(200, R"({"grant":"g","expires_in":)" + given + "}"));
        const EmailGrant grant = callers.run([&] { return service.verifyEmail(sent, " 123456 "); });
        EXPECT_EQ(grant, (EmailGrant { "g", "a@b.c", "reset", clock.monotonicMillis() + seconds * 1000 })) << given;
    }
    EXPECT_EQ(fake.requestsTo("POST", "/v1/auth/v2/verify")[0].body,
        R"({"email":"a@b.c","purpose":"reset","challenge_id":"ch-1","code":" 123456 "})");
}

TEST_F(SignInFlowsTest, CompletingAPasswordSignsInOnlyARegistration)
{
    const auto complete
        = [&](const EmailGrant& grant) { callers.run([&] { service.completePassword(grant, u"new pw"); }); };
    fake.server().reply("POST", "/v1/auth/v2/complete", jsonReply(200, std::string(kTokens)));
    complete(EmailGrant { "g-1", "a@b.c", "reset", clock.monotonicMillis() + 1 });
    EXPECT_EQ(fake.requestsTo("POST", "/v1/auth/v2/complete")[0].body,
        R"({"grant":"g-1","password":")" + deriveCredential(u"new pw") + R"(","credential_version":2})");
    EXPECT_TRUE(fake.requestsTo("GET", "/v1/me").empty());
    EXPECT_EQ(service.state().value(), AccountState {});

    answerMe("\"" + kAlice + "\"");
    complete(EmailGrant { "g-2", "a@b.c", "register", clock.monotonicMillis() + 1 });
    EXPECT_EQ(service.state().value().user->id, kAlice);

    const EmailGrant expired { "g-3", "a@b.c", "register", clock.monotonicMillis() };
    try {
        complete(expired);
        ADD_FAILURE() << "an expired grant was used";
    } catch (const AccountError& error) {
        EXPECT_EQ(error.message(), "邮箱验证已过期，请重新获取验证码");
        EXPECT_EQ(error.status(), 0);
    }
    EXPECT_EQ(fake.requestsTo("POST", "/v1/auth/v2/complete").size(), 2U);
}

TEST_F(SignInFlowsTest, TheFakeServiceSignsInAndRenewsForReal)
{
    fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"pw") });
    fake.setExpiresIn(60);
    login("alice@example.com", u"pw");
    const auto access
        = [&] { return callers.run([&] { return service.request("/v1/me/access", "GET", std::nullopt, kAlice); }); };
    EXPECT_EQ(access().find("owner")->asString(), kAlice);
    clock.advanceBy(31'000);
    static_cast<void>(access());
    EXPECT_EQ(fake.issued(), 2U) << "renewed before the token ended";
    fake.expireAccessTokens();
    static_cast<void>(access());
    EXPECT_EQ(fake.issued(), 3U) << "renewed after a 401";
    EXPECT_THROW(login("alice@example.com", u"wrong"), AccountError);
    EXPECT_EQ(service.state().value().user->id, kAlice) << "a failed sign-in keeps the session";
}

} // namespace
} // namespace account
