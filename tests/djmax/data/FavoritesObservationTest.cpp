#include "djmax/data/AppDao.h"

#include "djmax/data/AppDatabase.h"
#include "djmax/data/Transact.h"

#include "core/Failure.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <thread>

namespace djmax {
namespace {

using Favorites = std::vector<FavoriteEntity>;

class FavoritesObservationTest : public testing::Test {
protected:
    testing_support::TempDir directory_;
    AppDatabase database_ { (directory_ / "djmax.db").string() };
    AppDao& dao_ = database_.dao();
};

TEST_F(FavoritesObservationTest, AnEmptyTableEmitsAnEmptyListAtOnce)
{
    auto favorites = dao_.favorites().collect();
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
    dao_.removeFavorite(1);
    EXPECT_EQ(favorites.tryReceive(), Favorites {});
}

TEST_F(FavoritesObservationTest, WritesThatLeaveTheTableAloneEmitNothing)
{
    dao_.saveFavorite({ .title = 1, .name = "a" });
    auto favorites = dao_.favorites().collect();
    (void)favorites.receive();
    dao_.removeFavorite(2);
    dao_.saveSnapshots(std::vector<SnapshotEntity> { { 9, 4, "{}" } });
    dao_.saveHistory(std::vector<HistoryEntity> { { 0, 9, 4, 1, "{}" } });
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
    EXPECT_EQ(favorites.tryReceive(), (Favorites { { 1, "a" }, { 2, "b" } }));
    EXPECT_EQ(favorites.tryReceive(), std::nullopt);
}

TEST_F(FavoritesObservationTest, AWaitingCollectorWakesForACommitOnAnotherThread)
{
    auto favorites = dao_.favorites().collect();
    (void)favorites.receive();
    std::thread writer([&] { dao_.saveFavorite({ .title = 4, .name = "d" }); });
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
        dao_.saveFavorite({ .title = 1, .name = "a" });
        EXPECT_EQ(second.tryReceive(), (Favorites { { 1, "a" } }));
    }
    dao_.saveFavorite({ .title = 2, .name = "b" });
    EXPECT_EQ(first.tryReceive(), (Favorites { { 1, "a" }, { 2, "b" } }));
}

} // namespace
} // namespace djmax
