/*
 * Tests how DesktopReleaseFeed fetches and checks a release document, using a loopback HTTPS
 * server that records each request. Replies are scripted per path, then latest is called with a
 * source name, and the tests look at both the result and the requests that were made. The request
 * log matters for the refusals, where it shows that a forbidden address or one hop too many was
 * not contacted.
 */
#include "core/DesktopReleaseFeed.h"
#include "core/CoreTexts.h"
#include "core/Failure.h"
#include "core/json/Value.h"

#include "ReleaseFeedFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

using testing_support::jsonReply;
using testing_support::LoopbackServer;
using testing_support::redirectReply;
using testing_support::reply;
using testing_support::Transport;

class DesktopReleaseFeedTest : public ::testing::Test {
protected:
    // Turns the outcome into text: the failure's message, or "no failure" when latest succeeds, so
    // an unexpected success shows up as a readable mismatch.
    std::string failureOf(std::string_view source)
    {
        try {
            static_cast<void>(feed_.latest(source));
        } catch (const Failure& failure) {
            return failure.message();
        }
        return "no failure";
    }

    LoopbackServer server_ { Transport::Https };
    // Created from server_, so it has to stay below it.
    DesktopReleaseFeed feed_ = loopbackFeed(server_);
};

TEST_F(DesktopReleaseFeedTest, ReadsEachSourceWithItsOwnHeaders)
{
    server_.reply("GET", std::string(kZozPath), jsonReply(200, releaseDocument("1.4.2", 42)));
    server_.reply("GET", std::string(kGitHubPath), jsonReply(200, releaseDocument("1.5.0", 50)));

    const BrowserReleaseInfo zoz = feed_.latest("ZOZ");
    const BrowserReleaseInfo gitHub = feed_.latest("GitHub");

    EXPECT_EQ(zoz, (BrowserReleaseInfo { "1.4.2", "https://scorvane.example/download", "notes", 42 }));
    EXPECT_EQ(gitHub.versionName, "1.5.0");
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("Accept"), "application/json");
    EXPECT_EQ(requests[0].header("User-Agent"), "tarnWick-Desktop-updates/1");
    EXPECT_EQ(requests[1].header("Accept"), "application/vnd.github.raw+json");
    EXPECT_EQ(requests[1].query, "ref=main");
}

TEST_F(DesktopReleaseFeedTest, RefusesAnUnknownSource)
{
    // Source names are matched exactly, case included, and a wrong one is refused before any
    // request goes out.
    EXPECT_THROW(static_cast<void>(feed_.latest("github")), InvalidArgument);
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(DesktopReleaseFeedTest, FollowsARelativeRedirectToTheAssetHost)
{
    const std::string asset = server_.localhostBaseUrl() + "/assets/ios-update.json";
    // Steps above the root are dropped and "assets/.." cancels itself out, so this resolves to
    // /start on the same host.
    server_.reply("GET", std::string(kZozPath), redirectReply(302, "../../../../../../../assets/../start"));
    server_.reply("GET", "/start", redirectReply(307, asset));
    server_.reply("GET", "/assets/ios-update.json", jsonReply(200, releaseDocument("2.0.0", 60)));

    EXPECT_EQ(feed_.latest("ZOZ").versionCode, 60);
    const auto requests = server_.requests();
    // The first address and two redirects make three requests.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].path, "/start");
}

TEST_F(DesktopReleaseFeedTest, RefusesRedirectsOffTheAllowedPlaces)
{
    const std::string port = std::to_string(server_.port());
    // In order: plain HTTP, a foreign host, user information in the address, another port, and an
    // address whose IPv6 bracket is never closed.
    const std::vector<std::string> locations { "http://127.0.0.1:" + port + "/doc", "https://elsewhere.example/doc",
        "https://user@127.0.0.1:" + port + "/doc", "https://127.0.0.1:8443/doc", "https://[::1/doc" };
    for (const std::string& location : locations) {
        server_.reply("GET", std::string(kZozPath), redirectReply(301, location));
        // /doc would answer with a valid release, so following a redirect to it by mistake would
        // show up as "no failure".
        server_.reply("GET", "/doc", jsonReply(200, releaseDocument("2.0.0", 60)));

        EXPECT_EQ(failureOf("ZOZ"), "Failed requirement.") << location;
    }
    for (const auto& request : server_.requests()) {
        // Every recorded request is for the starting path, so no redirect target was contacted on
        // this server.
        EXPECT_EQ(request.path, kZozPath);
    }
}

TEST_F(DesktopReleaseFeedTest, NeverRequestsASixthHop)
{
    // The start leads to /hop0, and each hop to the next. The start and /hop0 to /hop3 make five
    // requests; the redirect to /hop4 is then refused.
    for (int hop = 0; hop < 6; ++hop) {
        server_.reply("GET", "/hop" + std::to_string(hop), redirectReply(302, "/hop" + std::to_string(hop + 1)));
    }
    server_.reply("GET", std::string(kZozPath), redirectReply(302, "/hop0"));

    EXPECT_EQ(failureOf("ZOZ"), "更新来源跳转次数过多");
    EXPECT_EQ(server_.requests().size(), 5u);
}

TEST_F(DesktopReleaseFeedTest, NamesTheSourceInStatusFailures)
{
    struct StatusCase {
        int status;
        std::string text;
    };
    // 403 and 429 share the text on limited requests, 404 means no release, and other statuses are
    // named by number. 304 counts as such a status, not as a redirect to follow.
    for (const StatusCase& c : std::vector<StatusCase> { { 403, "GitHub 请求受限，请稍后重试" },
             { 429, "GitHub 请求受限，请稍后重试" }, { 404, "GitHub 暂无可用发布版本" },
             { 500, "GitHub 暂不可用（HTTP 500）" }, { 304, "GitHub 暂不可用（HTTP 304）" } }) {
        server_.reply("GET", std::string(kGitHubPath), reply(c.status, "{}"));
        EXPECT_EQ(failureOf("GitHub"), c.text);
    }
    // A redirect without a target address gets its own message.
    server_.reply("GET", std::string(kGitHubPath), reply(302));
    EXPECT_EQ(failureOf("GitHub"), "更新来源未返回有效地址");
}

TEST_F(DesktopReleaseFeedTest, RefusesOversizedOrNonObjectDocuments)
{
    // 65537 bytes is one more than 64 KiB.
    server_.reply("GET", std::string(kZozPath), testing_support::generatedReply(65537));
    EXPECT_EQ(failureOf("ZOZ"), texts::kResponseTooLarge);

    // An array is valid JSON, but the document has to be an object.
    server_.reply("GET", std::string(kZozPath), jsonReply(200, "[1,2]"));
    EXPECT_EQ(failureOf("ZOZ"), "Failed requirement.");
}

TEST_F(DesktopReleaseFeedTest, ReadReturnsTheObject)
{
    server_.reply("GET", "/any", jsonReply(200, R"({"a":1})"));

    // Calls read directly, with a path that belongs to neither source, and compares the returned
    // object's text with the body.
    EXPECT_EQ(feed_.read(server_.url("/any"), "ZOZ", 64).toText(), R"({"a":1})");
}

} // namespace
} // namespace core
