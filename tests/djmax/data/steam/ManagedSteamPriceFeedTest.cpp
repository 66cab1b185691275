#include "SteamFixtures.h"

#include "djmax/data/steam/ManagedSteamPriceFeed.h"
#include "djmax/data/steam/PriceFeedDocument.h"

#include "core/Failure.h"
#include "support/FailureText.h"
#include "support/FakePriceFeed.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

using testing_support::failureText;
using testing_support::jsonReply;
using testing_support::reply;

constexpr std::int64_t kNow = 1'748'736'000'000;

std::string quoteEntry(std::int32_t appId, std::int64_t amount = 1980)
{
    return "{\"appId\":" + std::to_string(appId) + R"(,"price_overview":{"currency":"CNY","initial":)"
        + std::to_string(amount) + ",\"final\":" + std::to_string(amount)
        + R"(,"discount_percent":0,"final_formatted":"¥ 19.80"}})";
}

std::string document(std::int64_t generatedAt, std::int64_t observedAt, const std::vector<std::string>& quotes,
    const std::string& extraRegions = "")
{
    std::string list;
    for (const std::string& quote : quotes) {
        list += (list.empty() ? "" : ",") + quote;
    }
    return R"({"schema":1,"source":"steam-appdetails","generatedAt":)" + std::to_string(generatedAt)
        + R"(,"regions":{"cn":{"currency":"CNY","observedAt":)" + std::to_string(observedAt) + R"(,"quotes":[)" + list
        + "]}" + extraRegions + "}}";
}

std::string fresh(const std::vector<std::string>& quotes)
{
    return document(kNow, kNow - 1000, quotes);
}

std::vector<std::int32_t> idsOf(const SteamQuoteMap& quotes)
{
    std::vector<std::int32_t> ids;
    for (const auto& [id, quote] : quotes) {
        ids.push_back(id);
    }
    return ids;
}

TEST(PriceFeedDocumentTest, ChecksTheDocumentStrictlyAtTheCurrentTime)
{
    const std::int32_t ids[] { 7 };
    const auto withoutRegions = [](std::int64_t generatedAt) {
        return R"({"schema":1,"source":"steam-appdetails","generatedAt":)" + std::to_string(generatedAt)
            + R"(,"regions":{}})";
    };
    struct Case {
        std::string document;
        bool passes;
    };
    const std::vector<Case> cases {
        { document(kNow, kNow - 3'599'999, { quoteEntry(7) }), true },
        { document(kNow, kNow - 3'600'000, { quoteEntry(7) }), false },
        { document(kNow + 300'000, kNow - 1, { quoteEntry(7) }), true },
        { document(kNow + 300'001, kNow - 1, { quoteEntry(7) }), false },
        { withoutRegions(kNow - 86'400'000), true },
        { withoutRegions(kNow - 86'400'001), false },
        { document(kNow - 1, kNow, { quoteEntry(7) }), false },
        { document(kNow, kNow - 1, { quoteEntry(7) }, R"(,"eu":{})"), false },
        { document(kNow, kNow - 1, { quoteEntry(7), quoteEntry(8), quoteEntry(8) }), false },
        { document(kNow, kNow - 1, { quoteEntry(7), R"({"appId":0,"price_overview":{}})" }), false },
        { document(kNow, kNow - 1, { R"({"appId":7})" }), false },
        { document(kNow, kNow - 1, { R"({"appId":7,"price_overview":{"currency":"USD"}})" }), false },
        { R"({"schema":2,"source":"steam-appdetails","generatedAt":1748736000000,"regions":{}})", false },
        { R"({"schema":"1","source":"steam-appdetails","generatedAt":1748736000000,"regions":{}})", true },
        { R"({"schema":1,"source":"other","generatedAt":1748736000000,"regions":{}})", false },
        { R"({"schema":1,"source":"steam-appdetails","generatedAt":"soon","regions":{}})", false },
        { R"({"schema":1,"source":"steam-appdetails","generatedAt":1748736000000,"regions":[]})", false },
    };
    for (const Case& c : cases) {
        bool passes = true;
        try {
            (void)parsePriceDocument(json(c.document), ids, "cn", kNow);
        } catch (const std::exception&) {
            passes = false;
        }
        EXPECT_EQ(passes, c.passes) << c.document;
    }
    EXPECT_EQ(failureText<core::InvalidArgument>([&] {
        (void)parsePriceDocument(
            json(document(kNow, kNow - 1, { R"({"appId":7,"price_overview":{"currency":"USD"}})" })), ids, "cn", kNow);
    }),
        "价格缓存字段不兼容");
    std::vector<std::string> thousand;
    for (std::int32_t id = 1; id <= 1000; ++id) {
        thousand.push_back(quoteEntry(id));
    }
    EXPECT_EQ(parsePriceDocument(json(fresh(thousand)), ids, "cn", kNow).size(), 1U);
    thousand.push_back(quoteEntry(1001));
    EXPECT_THROW((void)parsePriceDocument(json(fresh(thousand)), ids, "cn", kNow), core::InvalidArgument);
}

TEST(PriceFeedDocumentTest, AnswersOnlyRequestedAppsObservedWhenTheRegionWas)
{
    const std::int32_t ids[] { 9, 7 };
    const SteamQuoteMap quotes
        = parsePriceDocument(json(fresh({ quoteEntry(7), quoteEntry(8), quoteEntry(9) })), ids, "cn", kNow);
    EXPECT_EQ(idsOf(quotes), (std::vector<std::int32_t> { 7, 9 }));
    EXPECT_EQ(quotes.find(7)->checkedAt, kNow - 1000);
    EXPECT_EQ(quotes.find(7)->observedAt, kNow - 1000);
    EXPECT_TRUE(parsePriceDocument(json(fresh({ quoteEntry(7) })), ids, "jp", kNow).empty());
}

class ManagedSteamPriceFeedTest : public ::testing::Test {
protected:
    testing_support::TestClock clock_ { kNow };
    testing_support::FakePriceFeed service_;
    ManagedSteamPriceFeed feed_ { steamFeedHttpClient(testing_support::trustTestCa), clock_, service_.managedUrl(),
        service_.fallbackUrl() };
    const std::int32_t seven_[1] { 7 };
};

TEST_F(ManagedSteamPriceFeedTest, QuotesCarryTheNameOfTheirSource)
{
    service_.setFallback(jsonReply(200, fresh({ quoteEntry(7) })));
    EXPECT_EQ(feed_.prices(seven_, "cn", kNow).find(7)->source, "steam-zoz");
    EXPECT_EQ(service_.managedRequests(), 1U);

    ManagedSteamPriceFeed other(
        steamFeedHttpClient(testing_support::trustTestCa), clock_, service_.managedUrl(), service_.fallbackUrl());
    service_.setManaged(fresh({ quoteEntry(7) }));
    EXPECT_EQ(other.prices(seven_, "cn", kNow).find(7)->source, "steam-managed");
}

TEST_F(ManagedSteamPriceFeedTest, AFreshDocumentAnswersWithoutARequest)
{
    service_.setManaged(fresh({ quoteEntry(7) }), "\"v1\"");
    (void)feed_.prices(seven_, "cn", kNow);
    clock_.advanceBy(899'999);
    EXPECT_EQ(feed_.prices(seven_, "cn", kNow + 899'999).size(), 1U);
    EXPECT_EQ(service_.managedRequests(), 1U);
}

TEST_F(ManagedSteamPriceFeedTest, AStaleDocumentIsRevalidatedWithItsTag)
{
    service_.setManaged(document(kNow, kNow - 1000, { quoteEntry(7) }), "\"v1\"");
    (void)feed_.prices(seven_, "cn", kNow);
    const std::int64_t later = kNow + 900'000;
    clock_.advanceBy(900'000);
    service_.setManaged(document(later, later - 1000, { quoteEntry(7) }), "\"v1\"");
    EXPECT_EQ(feed_.prices(seven_, "cn", later).size(), 1U);
    const auto requests = service_.server().requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[1].header("If-None-Match"), "\"v1\"");
    EXPECT_EQ(requests[1].header("Accept"), "application/json");
    EXPECT_FALSE(requests[1].header("User-Agent").has_value());
    // The 304 renewed the old document, which still answers a minute later without a request.
    clock_.advanceBy(60'000);
    EXPECT_EQ(feed_.prices(seven_, "cn", later + 60'000).size(), 1U);
    EXPECT_EQ(service_.managedRequests(), 2U);
}

TEST_F(ManagedSteamPriceFeedTest, AnOverlongTagIsNotKept)
{
    service_.setManaged(fresh({ quoteEntry(7) }), std::string(257, 'e'));
    (void)feed_.prices(seven_, "cn", kNow);
    clock_.advanceBy(900'000);
    (void)feed_.prices(seven_, "cn", kNow + 900'000);
    const auto requests = service_.server().requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_FALSE(requests[1].header("If-None-Match").has_value());
}

TEST_F(ManagedSteamPriceFeedTest, AttemptsAreSpacedAndBothSourcesFailingIsAnError)
{
    service_.setManaged(fresh({ quoteEntry(8) }));
    service_.setFallback(reply(204));
    EXPECT_EQ(failureText<core::IoError>([&] { (void)feed_.prices(seven_, "cn", kNow); }), "价格服务与备用源暂不可用");
    clock_.advanceBy(29'999);
    EXPECT_TRUE(feed_.prices(seven_, "cn", kNow + 29'999).empty());
    EXPECT_EQ(service_.server().requests().size(), 2U);
    clock_.advanceBy(1);
    service_.setFallback(jsonReply(200, document(kNow, kNow - 1, { quoteEntry(7) })));
    EXPECT_EQ(feed_.prices(seven_, "cn", kNow + 30'000).size(), 1U);
}

TEST_F(ManagedSteamPriceFeedTest, SpacingFollowsTheMonotonicClock)
{
    EXPECT_THROW((void)feed_.prices(seven_, "cn", kNow), core::IoError);
    clock_.setWallMillis(kNow + 86'400'000);
    EXPECT_TRUE(feed_.prices(seven_, "cn", kNow + 86'400'000).empty());
    EXPECT_EQ(service_.server().requests().size(), 2U);
}

TEST_F(ManagedSteamPriceFeedTest, AnUnknownRegionFailsBeforeAnything)
{
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)feed_.prices({}, "de", kNow); }), "Failed requirement.");
    EXPECT_TRUE(feed_.prices({}, "cn", kNow).empty());
    EXPECT_EQ(service_.server().requests().size(), 0U);
}

TEST_F(ManagedSteamPriceFeedTest, ARevalidationWithoutADocumentFallsThrough)
{
    service_.setManagedReply(reply(304));
    service_.setFallback(jsonReply(200, fresh({ quoteEntry(7) })));
    EXPECT_EQ(feed_.prices(seven_, "cn", kNow).find(7)->source, "steam-zoz");
}

} // namespace
} // namespace djmax::test
