/*
 * Drives the price refresh of a SteamStore against fake Steam, price-history and feed services
 * with a clock the tests move by hand. A test sets up the answers, builds the store, calls
 * prices() with a region and two flags, then reads the resulting state or counts the requests
 * sent. The first flag forces a refresh of quotes that are still fresh; the second adds app 900 to
 * the products of the index. Timing matters throughout, since repeat calls are held back by waits
 * that only the clock can end.
 */
#include "SteamStoreHarness.h"

#include "core/Failure.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace djmax::test {
namespace {

using testing_support::failureText;
using testing_support::jsonReply;
using testing_support::reply;

// Reduces batches to their lengths, so that a single comparison checks both how many requests went
// out and how full they were: 23 ids become { 10, 10, 3 }.
std::vector<std::size_t> sizes(const std::vector<std::vector<std::int32_t>>& batches)
{
    std::vector<std::size_t> out;
    for (const auto& batch : batches) {
        out.push_back(batch.size());
    }
    return out;
}

class SteamStorePricesTest : public ::testing::Test {
protected:
    [[nodiscard]] std::size_t priceRequests(const std::string& region = "cn") const
    {
        return h_.steam.requestedIds(region, true).size();
    }

    // The list fetched with false also holds the price batches, so these are subtracted to leave
    // the requests made for one app. The subtraction is unsigned and relies on that inclusion.
    [[nodiscard]] std::size_t singleRequests(const std::string& region = "cn") const
    {
        return h_.steam.requestedIds(region, false).size() - priceRequests(region);
    }

    // Gives nullopt both when the region has no quotes and when it lacks this app. The region is
    // looked up first because at() throws on a missing key.
    [[nodiscard]] std::optional<SteamQuote> quote(std::int32_t id, const std::string& region = "cn") const
    {
        const SteamState state = h_.state();
        const auto regional = state.quotes.find(region);
        if (regional == state.quotes.end() || !regional->second.contains(id)) {
            return std::nullopt;
        }
        return regional->second.at(id);
    }

    SteamStoreHarness h_;
};

TEST_F(SteamStorePricesTest, ARefreshThatPricesEverythingClearsTheErrorAndCompletes)
{
    h_.priceAll(5);
    h_.steam.setApp(900, "cn", priceMember("CNY", 4800, 4800, 0));
    SteamStore& store = h_.build();
    store.prices("cn", false, true);
    const SteamState state = h_.state();
    EXPECT_EQ(state.quotes.at("cn").size(), 6U);
    EXPECT_EQ(state.completed.at("cn"), kStoreNow);
    EXPECT_FALSE(state.errors.contains("cn"));
    EXPECT_EQ(state.busyRegion, std::nullopt);
    EXPECT_EQ(sizes(h_.steam.requestedIds("cn", true)), (std::vector<std::size_t> { 6 }));
    // Product ids go out in descending order and 900 comes last, sharing the batch with the five
    // products.
    EXPECT_EQ(h_.steam.requestedIds("cn", true)[0], (std::vector<std::int32_t> { 105, 104, 103, 102, 101, 900 }));

    // A second store reads the quotes back from the cache file, which shows that the refresh saved
    // them without a separate save() call.
    h_.build().initialize();
    EXPECT_EQ(h_.state().quotes, state.quotes);
}

// The wait is kept per pair of region and second flag. At 29,999 ms the same pair is still
// refused, while another flag value or another region goes through at once.
TEST_F(SteamStorePricesTest, TheSameRegionAndModeWaitThirtySecondsEvenWhenForced)
{
    SteamStore& store = h_.build();
    store.prices("cn", true, true);
    h_.world.clock.advanceBy(29'999);
    store.prices("cn", true, true);
    EXPECT_EQ(priceRequests(), 1U);
    store.prices("cn", true, false);
    store.prices("jp", true, true);
    EXPECT_EQ(priceRequests(), 2U);
    EXPECT_EQ(priceRequests("jp"), 1U);
    // Only the wall clock jumps here, by a day, and the count stays at 2: the wait is measured in
    // elapsed time, so a changed system date can't cut it short.
    h_.world.clock.setWallMillis(kStoreNow + 86'400'000);
    store.prices("cn", true, true);
    EXPECT_EQ(priceRequests(), 2U);
}

// Quotes go stale at exactly 60 minutes: after 59 nothing is sent, and one minute later the full
// batch of six goes out again. Both steps are far longer than the 30-second wait, so that wait
// plays no part.
TEST_F(SteamStorePricesTest, FreshQuotesAreNotAskedForAgainWithinTheHour)
{
    h_.priceAll(5);
    h_.steam.setApp(900, "cn", priceMember("CNY", 4800, 4800, 0));
    SteamStore& store = h_.build();
    store.prices("cn", false, true);
    h_.world.clock.advanceBy(59 * kMinute);
    store.prices("cn", false, true);
    EXPECT_EQ(priceRequests(), 1U);
    h_.world.clock.advanceBy(kMinute);
    store.prices("cn", false, true);
    EXPECT_EQ(sizes(h_.steam.requestedIds("cn", true)), (std::vector<std::size_t> { 6, 6 }));
}

TEST_F(SteamStorePricesTest, StaleProductsGoInBatchesOfTen)
{
    h_.shipIndex(23, false);
    SteamStore& store = h_.build();
    store.prices("cn", false, false);
    EXPECT_EQ(sizes(h_.steam.requestedIds("cn", true)), (std::vector<std::size_t> { 10, 10, 3 }));
}

// Of the 23 products only 117 to 123 have a price, which leaves 16 misses. The refresh spends
// three single requests and three history requests on them and then stops, so a large gap in the
// answers can't set off a request per product.
TEST_F(SteamStorePricesTest, WhatABatchMissesSpendsTheFallbackBudget)
{
    h_.shipIndex(23, false);
    for (std::int32_t id = 117; id <= 123; ++id) {
        h_.steam.setApp(id, "cn", priceMember("CNY", 1980, 1980, 0));
    }
    SteamStore& store = h_.build();
    store.prices("cn", false, false);
    EXPECT_EQ(singleRequests(), 3U);
    EXPECT_EQ(h_.history.requestCount(), 3U);
    const SteamState state = h_.state();
    EXPECT_EQ(state.quotes.at("cn").size(), 7U);
    EXPECT_EQ(state.errors.at("cn"), "部分价格暂不可用，请稍后重试");
    // A partial result still counts as completed, although the region carries an error at the same
    // time.
    EXPECT_EQ(state.completed.at("cn"), kStoreNow);
}

TEST_F(SteamStorePricesTest, AFailedBatchFallsBackToPriceHistories)
{
    h_.shipIndex(2, false);
    // The history takes seconds while the store's clock runs in milliseconds; this point lies one
    // hour before now.
    const std::int64_t seconds = kStoreNow / 1000 - 3600;
    h_.history.setReply(102, "cn", jsonReply(200, historyReply({ historyPrice(seconds, "19.90") })));
    // The one batch for both products fails, so any quote found afterwards must come from the
    // fallback.
    h_.steam.interrupt({ reply(500) });
    SteamStore& store = h_.build();
    store.prices("cn", false, false);
    ASSERT_TRUE(quote(102).has_value());
    EXPECT_EQ(quote(102)->source, "heybox");
    // The history's decimal text "19.90" is stored in hundredths, as 1990.
    EXPECT_EQ(quote(102)->final, 1990);
    EXPECT_FALSE(quote(101).has_value());
    // The batch's failure stays as the region's error even though one product got a price from its
    // history.
    EXPECT_EQ(h_.state().errors.at("cn"), "Steam 暂不可用（500）");
}

// Unlike a 500, these two statuses end the refresh at once: one of three batches is sent, no
// history is asked and the region isn't marked completed. The hold then covers other regions too,
// for the time given in Retry-After.
TEST_F(SteamStorePricesTest, TooManyRequestsOrAForbiddenAnswerStopEveryRegionForTheirDelay)
{
    for (const int status : { 429, 403 }) {
        // A new harness per status keeps the hold set by the first status from reaching into the
        // second.
        SteamStoreHarness fresh;
        fresh.shipIndex(23, false);
        fresh.steam.interrupt({ reply(status).withHeader("Retry-After", "60") });
        SteamStore& store = fresh.build();
        store.prices("cn", false, false);
        EXPECT_EQ(fresh.steam.requestedIds("cn", true).size(), 1U) << status;
        EXPECT_EQ(fresh.history.requestCount(), 0U) << status;
        EXPECT_EQ(
            fresh.state().errors.at("cn"), status == 429 ? "Steam 请求频繁，请稍后重试" : "Steam 暂不可用（403）");
        EXPECT_FALSE(fresh.state().completed.contains("cn"));
        // 60 seconds are 60,000 ms, so jp is refused at 59,999 and let through one millisecond
        // later. The refused call doesn't start the 30-second wait for jp, or the second call
        // would be turned away as well.
        fresh.world.clock.advanceBy(59'999);
        store.prices("jp", true, true);
        EXPECT_TRUE(fresh.steam.requestedIds("jp", true).empty()) << status;
        fresh.world.clock.advanceBy(1);
        store.prices("jp", true, true);
        EXPECT_EQ(fresh.steam.requestedIds("jp", true).size(), 1U) << status;
    }
}

TEST_F(SteamStorePricesTest, AFeedQuoteOlderThanTheStoredOneIsIgnored)
{
    h_.shipIndex(1, false);
    h_.priceAll(1);
    SteamStore& store = h_.build(true);
    store.prices("cn", false, false);
    ASSERT_TRUE(quote(101).has_value());
    EXPECT_EQ(quote(101)->source, "steam");

    h_.world.clock.advanceBy(2 * kMinute);
    const std::int64_t now = h_.world.clock.wallMillis();
    // The document is generated now but its prices were observed a minute before the stored quote
    // was taken. The observation time decides, so the 9.90 is dropped and Steam is asked instead.
    const std::string older = R"({"schema":1,"source":"steam-appdetails","generatedAt":)" + std::to_string(now)
        + R"(,"regions":{"cn":{"currency":"CNY","observedAt":)" + std::to_string(kStoreNow - kMinute)
        + R"(,"quotes":[{"appId":101,"price_overview":{"currency":"CNY","initial":990,"final":990,"discount_percent":0,"final_formatted":"¥ 9.90"}}]}}})";
    h_.prices.setManaged(older);
    store.prices("cn", true, false);
    EXPECT_EQ(h_.prices.managedRequests(), 2U);
    EXPECT_EQ(priceRequests(), 2U);
    EXPECT_EQ(quote(101)->final, 1980);

    // The older document answers for its 15 minutes; then the service is asked again.
    h_.world.clock.advanceBy(15 * kMinute);
    const std::string newer = R"({"schema":1,"source":"steam-appdetails","generatedAt":)"
        + std::to_string(h_.world.clock.wallMillis()) + R"(,"regions":{"cn":{"currency":"CNY","observedAt":)"
        + std::to_string(h_.world.clock.wallMillis() - 1000)
        + R"(,"quotes":[{"appId":101,"price_overview":{"currency":"CNY","initial":990,"final":990,"discount_percent":0,"final_formatted":"¥ 9.90"}}]}}})";
    h_.prices.setManaged(newer);
    store.prices("cn", true, false);
    // The feed's quote, observed a second ago, is newer than the stored one and covers the only
    // product, so even a forced refresh sends Steam nothing.
    EXPECT_EQ(priceRequests(), 2U);
    EXPECT_EQ(quote(101)->source, "steam-managed");
}

// The region is checked before any request is sent, so a refused call leaves Steam untouched.
TEST_F(SteamStorePricesTest, AnUnknownRegionIsRefused)
{
    SteamStore& store = h_.build();
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { store.prices("de"); }), "Failed requirement.");
    EXPECT_EQ(h_.steam.requestCount(), 0U);
}

TEST_F(SteamStorePricesTest, ACacheThatCannotBeSavedIsTheRegionsError)
{
    h_.priceAll(5);
    // A directory with content in place of the cache file makes the write fail.
    std::filesystem::create_directories(core::appDataPath("steam-store.json") + "/blocked");
    SteamStore& store = h_.build();
    store.prices("cn", false, false);
    EXPECT_EQ(h_.state().errors.at("cn"), "本地报价缓存暂无法保存，请稍后重试");
    // The failed save costs only persistence: the five quotes stay in memory, and the busy mark is
    // cleared so that later refreshes aren't blocked.
    EXPECT_EQ(h_.state().quotes.at("cn").size(), 5U);
    EXPECT_EQ(h_.state().busyRegion, std::nullopt);
}

} // namespace
} // namespace djmax::test
