#include "account/site/CommunitySite.h"

#include <gtest/gtest.h>

namespace account::site {
namespace {

TEST(CommunitySite, addressesOfTheSiteOnly)
{
    const CommunitySite site("https://community.example");
    const std::pair<const char*, bool> cases[] = {
        { "https://community.example/explore", true },
        { "https://community.example:443/explore", true },
        { "https://community.example:8443/explore", false },
        { "https://user@community.example/explore", false },
        { "http://community.example/explore", false },
        { "https://COMMUNITY.example/explore", false },
        { "https://community.example.evil/explore", false },
        { "tarnwick-community://authorize?challenge=x", false },
        { "not a url", false },
        { "", false },
    };
    for (const auto& [url, inside] : cases) {
        EXPECT_EQ(site.isCommunityUrl(url), inside) << url;
    }
    // A loopback site names its port, and only that port is its own.
    const CommunitySite loopback("https://127.0.0.1:8443");
    EXPECT_TRUE(loopback.isCommunityUrl("https://127.0.0.1:8443/explore"));
    EXPECT_FALSE(loopback.isCommunityUrl("https://127.0.0.1/explore"));
    EXPECT_FALSE(loopback.isCommunityUrl("https://127.0.0.1:443/explore"));
    EXPECT_EQ(loopback.beginAddress(), "https://127.0.0.1:8443/qz/native/begin");
}

TEST(CommunitySite, tokensAndPaths)
{
    const std::string good(43, 'a');
    EXPECT_TRUE(isToken(good));
    EXPECT_TRUE(isToken("A-_z09" + std::string(37, 'b')));
    EXPECT_FALSE(isToken(std::string(42, 'a')));
    EXPECT_FALSE(isToken(std::string(44, 'a')));
    EXPECT_FALSE(isToken(std::string(42, 'a') + "="));
    EXPECT_FALSE(isToken(std::string(42, 'a') + "+"));
    EXPECT_TRUE(isLoginPath("/auth"));
    EXPECT_TRUE(isLoginPath("/qz/login"));
    EXPECT_TRUE(isLoginPath("/auth/signup"));
    EXPECT_FALSE(isLoginPath("/auth/"));
    EXPECT_FALSE(isLoginPath("/explore"));
    EXPECT_TRUE(isHandOffPath("/qz/session/exchange"));
}

TEST(CommunitySite, theBackTargetSkipsHandOffPagesAndOutsideAddresses)
{
    const CommunitySite site("https://community.example");
    const std::vector<BackEntry> fromPost { { "https://community.example/explore", "/explore", -1 },
        { "https://community.example/qz/native/begin", "/qz/native/begin", -2 } };
    EXPECT_EQ(backTarget(site, fromPost), -1);
    const std::vector<BackEntry> fromExplore { { "https://community.example/qz/session/exchange",
                                                   "/qz/session/exchange", -1 },
        { "https://community.example/qz/native/begin", "/qz/native/begin", -2 } };
    EXPECT_EQ(backTarget(site, fromExplore), 0);
    EXPECT_EQ(backTarget(site, { { "", "", -1 }, { "https://other.example/x", "/x", -2 } }), 0);
}

} // namespace
} // namespace account::site
