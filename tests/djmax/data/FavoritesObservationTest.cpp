/*
 * Checks when the observed favorites list is emitted and what it holds, using a real database file
 * in a temporary directory. Some tests pull from a collector with receive, which waits, or
 * tryReceive, which gives nullopt when no list is due. Others subscribe on the I/O dispatcher and
 * gather what is pushed to them. Where only later changes matter, the starting list is received
 * first, so that the next one can only come from a write.
 */
#include "djmax/data/AppDao.h"

#include "djmax/data/AppDatabase.h"
#include "djmax/data/Transact.h"

#include "core/Failure.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "support/Eventually.h"
#include "support/TempDir.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace djmax {
namespace {

using Favorites = std::vector<FavoriteEntity>;

// Member order matters: the database file lies inside directory_ and dao_ refers into database_.
// Destruction runs in reverse, so the database goes before its directory.
class FavoritesObservationTest : public testing::Test {
protected:
    testing_support::TempDir directory_;
    AppDatabase database_ { (directory_ / "djmax.db").string() };
    AppDao& dao_ = database_.dao();
};

TEST_F(FavoritesObservationTest, AnEmptyTableEmitsAnEmptyListAtOnce)
{
    auto favorites = dao_.favorites().collect();
    // The starting list is there without waiting, and the second poll shows that it comes only
    // once.
    EXPECT_EQ(favorites.tryReceive(), Favorites {});
    EXPECT_EQ(favorites.tryReceive(), std::nullopt);
}

TEST_F(FavoritesObservationTest, EveryCommittedChangeOfTheTableEmitsTheWholeList)
{
    auto favorites = dao_.favorites().collect();
    (void)favorites.receive();
    dao_.saveFavorite({ .title = 1, .name = "a" });
    EXPECT_EQ(favorites.tryReceive(), (Favorites { { 1, "a" } }));
    dao_.saveFavorite({ .title = 1, .name = "a" });
    EXPECT_EQ(favorites.tryReceive(), (Favorites { { 1, "a" } })) << "rewriting an identical row is a change";
    // Removing the last row emits an empty list, which is different from the nullopt of no
    // emission.
    dao_.removeFavorite(1);
    EXPECT_EQ(favorites.tryReceive(), Favorites {});
}

TEST_F(FavoritesObservationTest, WritesThatLeaveTheTableAloneEmitNothing)
{
    // Saved before collecting starts, so this row belongs to the starting list and not to a later
    // change.
    dao_.saveFavorite({ .title = 1, .name = "a" });
    auto favorites = dao_.favorites().collect();
    (void)favorites.receive();
    // No row has title 2, so this delete touches nothing. The two saves after it go to other
    // tables.
    dao_.removeFavorite(2);
    dao_.saveSnapshots(std::vector<SnapshotEntity> { { 9, 4, "{}" } });
    dao_.saveHistory(std::vector<HistoryEntity> { { 0, 9, 4, 1, "{}" } });
    // The exception leaves transact and the save of title 3 is undone, so the collector has no
    // commit to report.
    EXPECT_THROW(transact(database_,
                     [&] {
                         dao_.saveFavorite({ .title = 3, .name = "c" });
                         throw core::InvalidArgument();
                     }),
        core::InvalidArgument);
    EXPECT_EQ(favorites.tryReceive(), std::nullopt);
}

TEST_F(FavoritesObservationTest, ABurstOfChangesMergesIntoOneRunWithTheLatestRows)
{
    auto favorites = dao_.favorites().collect();
    (void)favorites.receive();
    for (std::int32_t title = 1; title <= 3; ++title) {
        dao_.saveFavorite({ .title = title, .name = "x" });
    }
    // Three commits happen before the first poll, yet one list with all three rows is due and
    // nothing after it.
    EXPECT_EQ(favorites.tryReceive()->size(), 3U);
    EXPECT_EQ(favorites.tryReceive(), std::nullopt);
}

TEST_F(FavoritesObservationTest, ATransactionEmitsOnceAfterItCommits)
{
    auto favorites = dao_.favorites().collect();
    (void)favorites.receive();
    transact(database_, [&] {
        dao_.saveFavorite({ .title = 1, .name = "a" });
        EXPECT_EQ(favorites.tryReceive(), std::nullopt) << "nothing is committed yet";
        dao_.saveFavorite({ .title = 2, .name = "b" });
    });
    // Both saves arrive together, and the second poll proves that the first save left no extra
    // emission behind.
    EXPECT_EQ(favorites.tryReceive(), (Favorites { { 1, "a" }, { 2, "b" } }));
    EXPECT_EQ(favorites.tryReceive(), std::nullopt);
}

TEST_F(FavoritesObservationTest, AWaitingCollectorWakesForACommitOnAnotherThread)
{
    auto favorites = dao_.favorites().collect();
    (void)favorites.receive();
    std::thread writer([&] { dao_.saveFavorite({ .title = 4, .name = "d" }); });
    // The result is the same whether the commit lands before or after this call begins to wait,
    // because the collector already exists.
    EXPECT_EQ(favorites.receive(), (Favorites { { 4, "d" } }));
    writer.join();
}

TEST_F(FavoritesObservationTest, CollectorsAreIndependentAndStopWhenDestroyed)
{
    auto first = dao_.favorites().collect();
    {
        auto second = dao_.favorites().collect();
        (void)first.receive();
        (void)second.receive();
        // Both collectors have taken their starting lists, so this commit is due to each of them
        // separately.
        dao_.saveFavorite({ .title = 1, .name = "a" });
        EXPECT_EQ(second.tryReceive(), (Favorites { { 1, "a" } }));
    }
    dao_.saveFavorite({ .title = 2, .name = "b" });
    // The first collector never polled after title 1, so both changes merge into this list. It
    // also shows that destroying the second collector did not stop the first.
    EXPECT_EQ(first.tryReceive(), (Favorites { { 1, "a" }, { 2, "b" } }));
}

TEST_F(FavoritesObservationTest, ASubscriberGetsTheRowsThenEachChangeUntilItEnds)
{
    testing_support::TestMain main;
    // Main never waits for the database, so the writes come from a worker.
    const auto offMain = [](const std::function<void()>& write) { std::thread(write).join(); };
    // Changed only by tasks of the main loop, which this thread runs, so it needs no lock.
    std::vector<Favorites> seen;
    // The callback gets a reference on an I/O thread, so the rows are copied into the task that
    // main runs later.
    core::Subscription subscription = dao_.favorites().subscribe(core::Dispatchers::io(),
        [&](const Favorites& rows) { core::Dispatchers::main().post([&seen, rows] { seen.push_back(rows); }); });
    ASSERT_TRUE(main.loop.runUntil([&] { return !seen.empty(); }));
    offMain([&] {
        dao_.saveFavorite({ .title = 1, .name = "a" });
        dao_.saveFavorite({ .title = 2, .name = "b" });
    });
    // Waits for the size of the latest list and not for a number of lists, as the two commits may
    // merge into one.
    ASSERT_TRUE(main.loop.runUntil([&] { return seen.back().size() == 2; }));
    subscription.cancel();
    // The removal comes after the cancel. Running the loop until idle gives a late delivery its
    // chance to show up in seen.
    offMain([&] { dao_.removeFavorite(1); });
    main.loop.runUntilIdle();

    EXPECT_EQ(seen.front(), Favorites {});
    EXPECT_EQ(seen.back(), (Favorites { { 1, "a" }, { 2, "b" } }));
    // Three is the starting list plus one for each of the two saves; merging can only lower it.
    EXPECT_LE(seen.size(), 3U) << "one run per commit at most";
}

// Each of these used to hold an I/O thread for as long as it lived; the pool has 64.
TEST_F(FavoritesObservationTest, TwoHundredFollowersLeaveTheIoPoolFreeForARequest)
{
    // Callbacks on several pool threads raise it at once. It is declared before the followers, so
    // it outlives the subscriptions that refer to it.
    std::atomic<int> calls { 0 };
    std::vector<core::Subscription> followers;
    for (int i = 0; i < 200; ++i) {
        followers.push_back(dao_.favorites().subscribe(core::Dispatchers::io(), [&](const Favorites&) { ++calls; }));
    }
    // Shared with the posted task, so the promise still exists if the wait times out and the test
    // ends before the task runs.
    auto served = std::make_shared<std::promise<void>>();
    core::Dispatchers::io().post([served] { served->set_value(); });
    EXPECT_EQ(served->get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

    // All 200 starting lists must be in before the save. Otherwise a follower could merge its
    // start with the change, and the count would stay below 400.
    EXPECT_TRUE(testing_support::eventually([&] { return calls == 200; }));
    dao_.saveFavorite({ .title = 1, .name = "a" });
    EXPECT_TRUE(testing_support::eventually([&] { return calls == 400; }));
}

} // namespace
} // namespace djmax
