/*
 * Runs a SteamHistoryStore on a hand-moved clock against a fake price service, and checks when it
 * answers from what it holds, when it sends a request and when it refuses. The request count tells
 * a stored answer from a fetched one. Three time rules interact: a history stays fresh for six
 * hours, attempts for one key are spaced thirty seconds apart, and a 429 or 403 holds back
 * requests for other keys too. The later tests write cache files by hand to check what the store
 * accepts from disk.
 */
#include "SteamFixtures.h"

#include "djmax/data/steam/SteamHistoryStore.h"
#include "djmax/data/steam/SteamHttpException.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "support/FailureText.h"
#include "support/FakePriceHistory.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace djmax::test {
namespace {

using testing_support::failureText;
using testing_support::jsonReply;
using testing_support::reply;

// 2025-06-01T00:00:00Z.
constexpr std::int64_t kStart = 1'748'736'000'000;
constexpr std::int64_t kHour = 3'600'000;

class SteamHistoryStoreTest : public ::testing::Test {
protected:
    // Gives app 7 in cn a default price, so tests that ask for it need no setup; a later call to
    // serve for the same key replaces it.
    SteamHistoryStoreTest() { serve(7, "cn", "19.90"); }

    // Answers with one price dated a minute before the current clock, in the region's currency.
    // The region must be one steamCurrency knows, because its result is dereferenced. A price of
    // "19.90" is loaded as the amount 1990.
    void serve(std::int32_t appId, const std::string& region, const std::string& price)
    {
        service_.setReply(appId, region,
            jsonReply(200,
                historyReply(
                    { historyPrice(clock_.wallMillis() / 1000 - 60, price, 0, std::string(*steamCurrency(region))) })));
    }

    // Puts text where the store looks for a key's file, so "7-cn" stands for app 7 in cn.
    void writeCache(const std::string& key, const std::string& text)
    {
        core::AtomicDataFile(core::appDataPath("steam-history/" + key + ".json")).write(core::bytesOf(text));
    }

    // Declaration order matters: the data home comes first so that it is in place before the store
    // is built and outlives it, and the store's initialiser uses the clock and the service.
    testing_support::ScopedDataHome home_;
    testing_support::TestClock clock_ { kStart };
    testing_support::FakePriceHistory service_;
    SteamHistoryStore store_ { steamApiAt("https://127.0.0.1:1/", "https://127.0.0.1:1/", service_.base()), clock_ };
};

TEST_F(SteamHistoryStoreTest, AFreshHistoryIsAnsweredFromMemoryForSixHours)
{
    const SteamPriceHistory first = store_.load(7, "cn", false);
    EXPECT_EQ(first.points.back().amount, 1990);
    EXPECT_EQ(service_.requestCount(), 1U);

    // One minute short of six hours the history is still fresh. The next advance brings its age to
    // exactly six hours, which already counts as stale.
    clock_.advanceBy(6 * kHour - 60'000);
    EXPECT_EQ(store_.load(7, "cn", false), first);
    EXPECT_EQ(service_.requestCount(), 1U);

    clock_.advanceBy(60'000);
    serve(7, "cn", "9.90");
    EXPECT_EQ(store_.load(7, "cn", false).points.back().amount, 990);
    EXPECT_EQ(service_.requestCount(), 2U);
}

TEST_F(SteamHistoryStoreTest, ForcedLoadsStillWaitThirtySecondsPerKey)
{
    (void)store_.load(7, "cn", true);
    // Ten seconds after the first load, force is overruled and the stored history is returned.
    // Twenty more seconds complete the thirty, and the request goes out.
    clock_.advanceBy(10'000);
    EXPECT_EQ(store_.load(7, "cn", true).points.back().amount, 1990);
    EXPECT_EQ(service_.requestCount(), 1U);
    clock_.advanceBy(20'000);
    serve(7, "cn", "9.90");
    EXPECT_EQ(store_.load(7, "cn", true).points.back().amount, 990);
}

TEST_F(SteamHistoryStoreTest, WithinTheSpacingAndNothingStoredItAsksToRetryLater)
{
    // A failed attempt starts the spacing as well. With no history to fall back on, the second
    // load throws and sends nothing.
    service_.setReply(8, "cn", reply(500));
    EXPECT_THROW((void)store_.load(8, "cn", false), SteamHttpException);
    clock_.advanceBy(10'000);
    EXPECT_EQ(failureText<core::InvalidState>([&] { (void)store_.load(8, "cn", false); }), "请稍后重试");
    EXPECT_EQ(service_.requestCount(), 1U);
}

TEST_F(SteamHistoryStoreTest, ArgumentsAreCheckedBeforeAnythingElse)
{
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)store_.load(0, "cn", false); }), "Failed requirement.");
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)store_.load(7, "de", false); }), "Failed requirement.");
    // For an unknown region cached returns nothing, where load throws.
    EXPECT_FALSE(store_.cached(7, "de").has_value());
    EXPECT_EQ(service_.requestCount(), 0U);
}

TEST_F(SteamHistoryStoreTest, ThrottlesFollowTheMonotonicClockNotTheWallClock)
{
    // The refusal is earned by app 8 but also blocks app 7, so the back-off belongs to the store
    // and not to one key.
    service_.setReply(8, "cn", reply(429).withHeader("Retry-After", "120"));
    EXPECT_THROW((void)store_.load(8, "cn", false), SteamHttpException);
    // Setting the wall clock ahead by a day does not end the back-off.
    clock_.setWallMillis(kStart + 24 * kHour);
    EXPECT_EQ(failureText<core::InvalidState>([&] { (void)store_.load(7, "cn", false); }), "请稍后重试");
    // The back-off of 120 seconds still holds after 119,999 ms and ends with the next millisecond.
    clock_.advanceBy(119'999);
    EXPECT_THROW((void)store_.load(7, "cn", false), core::InvalidState);
    clock_.advanceBy(1);
    EXPECT_EQ(store_.load(7, "cn", false).appId, 7);
    // One request for app 8 and one for the final load; the refused calls sent none.
    EXPECT_EQ(service_.requestCount(), 2U);
}

TEST_F(SteamHistoryStoreTest, AForbiddenAnswerBacksOffLikeTooManyRequests)
{
    service_.setReply(8, "cn", reply(403).withHeader("Retry-After", "60"));
    EXPECT_THROW((void)store_.load(8, "cn", false), SteamHttpException);
    // Both app and region differ from the refused request, yet no second request is made.
    EXPECT_THROW((void)store_.load(7, "jp", false), core::InvalidState);
    EXPECT_EQ(service_.requestCount(), 1U);
}

TEST_F(SteamHistoryStoreTest, StoredHistoriesAreSortedOnLoadAndKeptWhenARefetchFails)
{
    // The points are deliberately out of order, and a checkedAt of 30 ms after the epoch makes the
    // history far too old to be fresh.
    writeCache("7-cn",
        R"({"appId":7,"region":"cn","currency":"CNY","points":[{"at":20,"amount":2,"discount":0},{"at":10,"amount":1,"discount":0}],"checkedAt":30})");
    const auto history = store_.cached(7, "cn");
    ASSERT_TRUE(history.has_value());
    EXPECT_EQ(history->points.front().at, 10);
    // An old history is refetched; a failed refetch keeps the stored one.
    service_.setReply(7, "cn", reply(500));
    // The failure reaches the caller even though a stored history exists; that history stays
    // available through cached.
    EXPECT_THROW((void)store_.load(7, "cn", false), SteamHttpException);
    EXPECT_EQ(store_.cached(7, "cn"), history);
}

TEST_F(SteamHistoryStoreTest, CacheFilesThatDoNotFitReadAsNone)
{
    // The entries break one rule apiece, in this order: app id differs from the key, region
    // differs from the key, currency is not the region's, discount above 100, a point at 9 later
    // than the check at 5, no points, no checkedAt, not JSON.
    const std::vector<std::string> unfit {
        R"({"appId":8,"region":"cn","currency":"CNY","points":[{"at":1,"amount":1,"discount":0}],"checkedAt":5})",
        R"({"appId":7,"region":"jp","currency":"CNY","points":[{"at":1,"amount":1,"discount":0}],"checkedAt":5})",
        R"({"appId":7,"region":"cn","currency":"USD","points":[{"at":1,"amount":1,"discount":0}],"checkedAt":5})",
        R"({"appId":7,"region":"cn","currency":"CNY","points":[{"at":1,"amount":1,"discount":101}],"checkedAt":5})",
        R"({"appId":7,"region":"cn","currency":"CNY","points":[{"at":9,"amount":1,"discount":0}],"checkedAt":5})",
        R"({"appId":7,"region":"cn","currency":"CNY","points":[],"checkedAt":5})",
        R"({"appId":7,"region":"cn","currency":"CNY","points":[{"at":1,"amount":1,"discount":0}]})",
        "not json",
    };
    for (const std::string& text : unfit) {
        writeCache("7-cn", text);
        // A new store per text keeps anything held in memory from an earlier round out of the
        // result.
        SteamHistoryStore fresh(steamApiAt("https://127.0.0.1:1/", "https://127.0.0.1:1/", service_.base()), clock_);
        EXPECT_FALSE(fresh.cached(7, "cn").has_value()) << text;
    }
    // An unfit file is ignored but left on disk.
    EXPECT_TRUE(std::filesystem::exists(core::appDataPath("steam-history/7-cn.json")));
}

TEST_F(SteamHistoryStoreTest, AHistoryCheckedInTheFutureIsStale)
{
    // The check lies an hour ahead of the clock, so its age is negative. A plain test for less
    // than six hours would call it fresh and return the amount 1 instead of 1990.
    writeCache("7-cn",
        R"({"appId":7,"region":"cn","currency":"CNY","points":[{"at":1,"amount":1,"discount":0}],"checkedAt":)"
            + std::to_string(kStart + kHour) + "}");
    EXPECT_EQ(store_.load(7, "cn", false).points.back().amount, 1990);
    EXPECT_EQ(service_.requestCount(), 1U);
}

} // namespace
} // namespace djmax::test
