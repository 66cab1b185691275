#include "HubFixture.h"

#include "account/AccountError.h"
#include "account/hub/OsuRequestRelay.h"

#include "core/Failure.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

namespace account::hub::test {
namespace {

class OsuRequestRelayTest : public HubFixture {
protected:
    OsuRequestRelayTest()
    {
        run([this] { service.restore(); });
        login("alice@example.com");
    }

    core::json::Value relayed(const std::string& path, const std::string& method = "GET")
    {
        core::json::Value answer;
        run([&] { answer = OsuRequestRelay(service, kAlice).request(path, method, std::nullopt); });
        return answer;
    }

    [[nodiscard]] bool signedIn() const { return service.state().value().user.has_value(); }
};

TEST_F(OsuRequestRelayTest, SendsTheServicesOsuPathsAsTheRoomsAccountAndReturnsTheReplyUnchanged)
{
    fake.server().reply(
        "POST", "/v1/osu/auth/start", testing_support::jsonReply(200, R"({"url":"https://x","n":1.50})"));

    const core::json::Value answer = relayed("/v1/osu/auth/start", "POST");

    EXPECT_EQ(answer.toText(), R"({"url":"https://x","n":1.50})");
    const auto sent = fake.requestsTo("POST", "/v1/osu/auth/start");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_TRUE(sent[0].header("Authorization").value_or("").starts_with("Bearer "));
}

TEST_F(OsuRequestRelayTest, RefusesEveryOtherPathBeforeSendingAnything)
{
    for (const std::string path : { "/v1/osu", "/v1/me", "/v1/osux/api", "/v2/osu/api" }) {
        EXPECT_EQ(
            testing_support::failureText<core::InvalidArgument>([&] { (void)relayed(path); }), "Failed requirement.")
            << path;
    }
    EXPECT_TRUE(fake.requestsTo("GET", "/v1/me").size() <= 1U) << "only the sign-in's own profile read";
}

TEST_F(OsuRequestRelayTest, TurnsAThrottledApiReadIntoAnAnswerWithItsWait)
{
    struct Case {
        std::string retryAfter;
        std::string expected;
    };
    for (const Case& c : std::vector<Case> { { "0", R"({"status":429,"retry_after":1})" },
             { "120", R"({"status":429,"retry_after":120})" }, { "soon", R"({"status":429,"retry_after":1})" } }) {
        fake.server().reply("GET", "/v1/osu/api",
            testing_support::jsonReply(429, R"({"detail":"slow down"})").withHeader("Retry-After", c.retryAfter));
        EXPECT_EQ(relayed("/v1/osu/api").toText(), c.expected) << c.retryAfter;
    }
}

TEST_F(OsuRequestRelayTest, PassesOtherThrottlesAndFailuresThrough)
{
    fake.server().reply("POST", "/v1/osu/auth/start",
        testing_support::jsonReply(429, R"({"detail":"slow down"})").withHeader("Retry-After", "5"));
    fake.server().reply("GET", "/v1/osu/api/me", testing_support::jsonReply(429, R"({"detail":"slow down"})"));
    fake.server().reply("GET", "/v1/osu/api", testing_support::jsonReply(503, R"({"detail":"down"})"));

    try {
        (void)relayed("/v1/osu/auth/start", "POST");
        ADD_FAILURE() << "not thrown";
    } catch (const AccountError& error) {
        EXPECT_EQ(error.status(), 429);
        EXPECT_EQ(error.retryAfter(), 5);
    }
    EXPECT_THROW((void)relayed("/v1/osu/api/me"), AccountError);
    EXPECT_THROW((void)relayed("/v1/osu/api"), AccountError);
    EXPECT_THROW((void)relayed("/v1/osu/api?x=1"), core::InvalidArgument) << "no query is ever smuggled in";
}

TEST_F(OsuRequestRelayTest, ARejectionByTheOsuSiteKeepsTheAccountSignedIn)
{
    fake.server().reply("GET", "/v1/osu/api/me", testing_support::jsonReply(401, R"({"detail":"osu token"})"));

    try {
        (void)relayed("/v1/osu/api/me");
        ADD_FAILURE() << "not thrown";
    } catch (const AccountError& error) {
        EXPECT_EQ(error.status(), 401);
    }
    EXPECT_TRUE(signedIn());
    EXPECT_EQ(fake.requestsTo("GET", "/v1/osu/api/me").size(), 2U) << "tried once more after a renewal";

    // The account service's own request rule still signs out on a lasting rejection.
    run([this] { EXPECT_THROW((void)service.request("/v1/osu/api/me", "GET", std::nullopt, kAlice), AccountError); });
    EXPECT_FALSE(signedIn());
}

TEST_F(OsuRequestRelayTest, ExistsOnlyForASignedInAccountThatMayUseOsu)
{
    AccountAccessState access;
    access.owner = kAlice;
    EXPECT_TRUE(OsuRequestRelay::forAccount(service, AccountUser { kAlice, "a" }, access).has_value());
    EXPECT_FALSE(OsuRequestRelay::forAccount(service, std::nullopt, access).has_value()) << "guest space";
    access.policy = { { "game.osu", false } };
    EXPECT_FALSE(OsuRequestRelay::forAccount(service, AccountUser { kAlice, "a" }, access).has_value());
}

} // namespace
} // namespace account::hub::test
