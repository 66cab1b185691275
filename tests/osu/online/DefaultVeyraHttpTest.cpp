#include "osu/online/DefaultVeyraHttp.h"

#include "core/CoreTexts.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"
#include "support/TestClock.h"

#include "VeyraTasks.h"

#include <gtest/gtest.h>

namespace osu::online {
namespace {

using testing_support::jsonReply;
using testing_support::LoopbackServer;
using testing_support::reply;
using testing_support::Transport;

constexpr std::string_view kPath = "/v1/get_player_info?scope=all&id=1000";

class DefaultVeyraHttpTest : public ::testing::Test {
protected:
    /// The two hosts with the private server's configuration, or a shorter request time-out.
    DefaultVeyraHttp transport(std::int64_t requestMillis = 12'000)
    {
        return DefaultVeyraHttp(core::platformHttpClient([requestMillis](core::HttpClientConfig& config) {
            config.followRedirects = false;
            config.timeouts(requestMillis, 4'000, 10'000);
            testing_support::trustTestCa(config);
        }),
            { VeyraHost { primary.baseUrl(), false }, VeyraHost { alternate.baseUrl(), true } });
    }

    std::string outcome(DefaultVeyraHttp& http, std::string_view path)
    {
        return test::outcomeOf([&] { return tasks.run([&] { return http.get(path); }); });
    }

    OsuHttpResponse get(DefaultVeyraHttp& http, std::string_view path)
    {
        return tasks.run([&] { return http.get(path); });
    }

    testing_support::TestClock clock;
    LoopbackServer primary { Transport::Https };
    LoopbackServer alternate { Transport::Https };
    test::VeyraTasks tasks { clock };
};

TEST_F(DefaultVeyraHttpTest, SendsOnlyTheListedPathsAndNothingElse)
{
    primary.reply("GET", "/v2/maps/123", jsonReply(200, "{}"));
    primary.reply("GET", "/v1/get_player_info", jsonReply(200, "{}"));
    DefaultVeyraHttp http = transport();
    for (const std::string_view path : { "/v2/maps/123", "/v1/get_player_info?scope=all&id=1000" }) {
        EXPECT_EQ(get(http, path).status, 200) << path;
    }
    for (const std::string_view path : { "/v2/maps/", "/v2/maps/12a", "/v2/maps/123?x=1", "/v2/maps/1/2",
             "/v1/get_player_info", "/v1/get_player_info?id=1#top", "/v1/get_player_scores?id=1\r\nX: y",
             "/v1/get_player_scores?id=1\n", "/v1/other?" }) {
        EXPECT_EQ(outcome(http, path), "Failed requirement.") << path;
    }
    EXPECT_EQ(primary.requests().size(), 2U);
    EXPECT_TRUE(alternate.requests().empty());
    const auto sent = primary.requests();
    EXPECT_EQ(sent[0].target, "/v2/maps/123");
    EXPECT_EQ(sent[0].header("Accept"), "application/json");
    EXPECT_TRUE(sent[0].header("User-Agent").value_or("").starts_with("tarnWick-vey-ra/1 (+"));
}

TEST_F(DefaultVeyraHttpTest, MovesToTheAlternateOnlyForAPrimary5xxOrFailure)
{
    struct Case {
        const char* name;
        testing_support::Reply first;
        std::optional<testing_support::Reply> second;
        int status;
        bool alternateAsked;
    };
    const std::vector<Case> cases {
        { "503 then 200", jsonReply(503, "down"), jsonReply(200, "{}"), 200, true },
        { "503 then 502", jsonReply(503, "down"), jsonReply(502, "bad"), 502, true },
        { "primary 404", jsonReply(404, "{}"), jsonReply(200, "{}"), 404, false },
        { "primary 429", jsonReply(429, "{}"), jsonReply(200, "{}"), 429, false },
        { "301 kept", testing_support::redirectReply(301, alternate.url("/v1/get_player_info")), jsonReply(200, "{}"),
            301, false },
        { "4 MiB on the primary", testing_support::generatedReply(DefaultVeyraHttp::kBodyLimit), jsonReply(200, "{}"),
            200, false },
        { "4 MiB + 1 on the primary", testing_support::generatedReply(DefaultVeyraHttp::kBodyLimit + 1),
            jsonReply(201, "{}"), 201, true },
        { "dropped primary", testing_support::droppedConnection(), jsonReply(202, "{}"), 202, true },
    };
    for (const Case& c : cases) {
        primary.reply("GET", "/v1/get_player_info", c.first);
        alternate.reply("GET", "/v1/get_player_info", *c.second);
        const std::size_t before = alternate.requests().size();
        DefaultVeyraHttp http = transport();
        EXPECT_EQ(get(http, kPath).status, c.status) << c.name;
        EXPECT_EQ(alternate.requests().size() > before, c.alternateAsked) << c.name;
    }
}

TEST_F(DefaultVeyraHttpTest, TheLastHostsFailureComesBackInTheUsersWords)
{
    primary.reply("GET", "/v1/get_player_info", jsonReply(503, "down"));
    alternate.reply("GET", "/v1/get_player_info", testing_support::generatedReply(DefaultVeyraHttp::kBodyLimit + 1));
    DefaultVeyraHttp http = transport();
    EXPECT_EQ(outcome(http, kPath), core::texts::kResponseTooLarge);

    alternate.reply("GET", "/v1/get_player_info", testing_support::droppedConnection());
    EXPECT_EQ(outcome(http, kPath), "veyra网络错误，请重试");

    primary.stop();
    alternate.stop();
    EXPECT_EQ(outcome(http, kPath), "veyra网络错误，请重试");
}

TEST_F(DefaultVeyraHttpTest, NoHostThatMayAnswerGivesUnreachable)
{
    primary.reply("GET", "/v1/get_player_info", jsonReply(500, "down"));
    DefaultVeyraHttp http(core::platformHttpClient([](core::HttpClientConfig& config) {
        config.followRedirects = false;
        testing_support::trustTestCa(config);
    }),
        { VeyraHost { primary.baseUrl(), false } });
    EXPECT_EQ(outcome(http, kPath), DefaultVeyraHttp::kUnreachable);
}

TEST_F(DefaultVeyraHttpTest, AHostThatStallsPastItsTimeOutLeavesTheAlternateToAnswer)
{
    // The per-host request time-out, shortened from 12 s to keep the test quick.
    primary.reply("GET", "/v1/get_player_info", jsonReply(200, "late").afterDelay(std::chrono::seconds(5)));
    alternate.reply("GET", "/v1/get_player_info", jsonReply(200, "alternate"));
    DefaultVeyraHttp http = transport(300);
    EXPECT_EQ(get(http, kPath).body, "alternate");
}

TEST_F(DefaultVeyraHttpTest, TwentyFiveSecondsInAllEndInATimeOut)
{
    primary.stop();
    alternate.reply("GET", "/v1/get_player_info", jsonReply(200, "late").afterDelay(std::chrono::seconds(60)));
    DefaultVeyraHttp http = transport();
    auto call = tasks.start([&] { return http.get(kPath); });
    ASSERT_TRUE(alternate.waitForRequests(1, std::chrono::seconds(10)));
    clock.advanceBy(DefaultVeyraHttp::kCallLimitMillis - 1);
    EXPECT_EQ(call.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    clock.advanceBy(1);
    EXPECT_EQ(test::outcomeOf([&] { return call.get(); }), "timeout");
}

TEST_F(DefaultVeyraHttpTest, ReadsRetryAfterAsSignedWholeSecondsOnly)
{
    const std::vector<std::pair<std::optional<std::string>, std::int64_t>> cases { { "120", 120 }, { "+7", 7 },
        { "-5", -5 }, { "0", 0 }, { "007", 7 }, { std::nullopt, 0 }, { "Wed, 21 Oct 2015 07:28:00 GMT", 0 },
        { "1.5", 0 }, { " 5", 0 }, { "+-5", 0 }, { "", 0 }, { "99999999999999999999", 0 } };
    for (const auto& [header, seconds] : cases) {
        EXPECT_EQ(retryAfterSeconds(header), seconds) << header.value_or("(none)");
    }
    primary.reply("GET", "/v1/get_player_info", jsonReply(429, "{}").withHeader("Retry-After", "+7"));
    DefaultVeyraHttp http = transport();
    EXPECT_EQ(get(http, kPath), (OsuHttpResponse { 429, "{}", 7 }));
}

} // namespace
} // namespace osu::online
