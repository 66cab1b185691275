#include "djmax/data/Transact.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/DatabaseError.h"
#include "djmax/data/SqliteConnection.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "support/TempDir.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace djmax {
namespace {

const std::vector<SnapshotEntity> kTwoSnapshots { { 9, 4, "four" }, { 9, 5, "five" } };

class TransactTest : public testing::Test {
protected:
    testing_support::TempDir directory_;
    AppDatabase database_ { (directory_ / "djmax.db").string() };
    AppDao& dao_ = database_.dao();
};

TEST_F(TransactTest, ABlockThatReturnsStoresEverythingAndHandsBackItsResult)
{
    const std::size_t seen = transact(database_, [&] {
        dao_.saveSnapshots(kTwoSnapshots);
        dao_.saveHistory(std::vector<HistoryEntity> { { 0, 9, 4, 100, "h" } });
        return dao_.snapshots(9).size();
    });
    EXPECT_EQ(seen, 2U) << "reads inside the block see its own writes";
    EXPECT_EQ(dao_.snapshots(9), kTwoSnapshots);
    EXPECT_EQ(dao_.history(9).size(), 1U);
}

TEST_F(TransactTest, ABlockThatThrowsLeavesNothingAndTheFailureGoesOn)
{
    auto favorites = dao_.favorites().collect();
    (void)favorites.receive();
    EXPECT_THROW(transact(database_,
                     [&] {
                         dao_.saveSnapshots(kTwoSnapshots);
                         dao_.saveFavorite({ .title = 1, .name = "x" });
                         throw core::InvalidState("刷新失败");
                     }),
        core::InvalidState);
    EXPECT_TRUE(dao_.snapshots(9).empty());
    EXPECT_EQ(favorites.tryReceive(), std::nullopt) << "nothing was committed, so nothing is read again";
    dao_.saveFavorite({ .title = 2, .name = "y" });
    EXPECT_EQ(favorites.tryReceive(), (std::vector<FavoriteEntity> { { 2, "y" } })) << "the writer was released";
}

TEST_F(TransactTest, AFailedSqlStatementRollsTheWholeBlockBack)
{
    EXPECT_THROW(transact(database_,
                     [&] {
                         dao_.saveSnapshots(kTwoSnapshots);
                         database_.write([](SqliteConnection& connection) {
                             connection.execute("INSERT INTO NoSuchTable VALUES (1)");
                         });
                     }),
        DatabaseError);
    EXPECT_TRUE(dao_.snapshots(9).empty());
}

TEST_F(TransactTest, ANestedFailureThatTheBlockCatchesUndoesOnlyItsOwnWrites)
{
    transact(database_, [&] {
        dao_.saveSnapshots(std::vector<SnapshotEntity> { kTwoSnapshots[0] });
        try {
            transact(database_, [&] {
                dao_.saveSnapshots(std::vector<SnapshotEntity> { kTwoSnapshots[1] });
                dao_.saveFavorite({ .title = 1, .name = "x" });
                throw core::InvalidArgument();
            });
        } catch (const core::InvalidArgument&) {
        }
        dao_.saveHistory(std::vector<HistoryEntity> { { 0, 9, 4, 100, "h" } });
    });
    EXPECT_EQ(dao_.snapshots(9), std::vector<SnapshotEntity> { kTwoSnapshots[0] });
    EXPECT_EQ(dao_.history(9).size(), 1U);
    EXPECT_TRUE(dao_.favorites().collect().receive().empty());
}

TEST_F(TransactTest, CancellationInsideTheBlockRollsBack)
{
    std::promise<void> inside;
    bool cancelledSeen = false;
    core::Scope scope([](std::exception_ptr) {});
    const core::Job job = scope.launch(core::Dispatchers::io(), [&] {
        try {
            transact(database_, [&] {
                dao_.saveSnapshots(kTwoSnapshots);
                inside.set_value();
                core::delay(std::numeric_limits<std::int32_t>::max());
            });
        } catch (const core::Cancelled&) {
            cancelledSeen = true;
            throw;
        }
    });
    inside.get_future().wait();
    job.cancel();
    std::thread([&] { job.join(); }).join();
    EXPECT_TRUE(cancelledSeen);
    EXPECT_TRUE(dao_.snapshots(9).empty());
    dao_.saveSnapshots(kTwoSnapshots);
    EXPECT_EQ(dao_.snapshots(9), kTwoSnapshots) << "the writer was released";
}

TEST_F(TransactTest, OtherWritersWaitForTheTransactionWhileReadersSeeTheLastCommit)
{
    dao_.saveSnapshots(std::vector<SnapshotEntity> { { 9, 8, "committed" } });
    std::promise<void> inside;
    std::promise<void> finish;
    std::thread writer([&] {
        transact(database_, [&] {
            dao_.saveSnapshots(kTwoSnapshots);
            inside.set_value();
            finish.get_future().wait();
        });
    });
    inside.get_future().wait();

    EXPECT_EQ(dao_.snapshots(9), (std::vector<SnapshotEntity> { { 9, 8, "committed" } })) << "a read does not wait";
    std::future<void> favorite
        = std::async(std::launch::async, [&] { dao_.saveFavorite({ .title = 1, .name = "x" }); });
    EXPECT_EQ(favorite.wait_for(std::chrono::milliseconds(5)), std::future_status::timeout);

    finish.set_value();
    writer.join();
    favorite.get();
    EXPECT_EQ(dao_.snapshots(9).size(), 3U);
    EXPECT_EQ(dao_.favorites().collect().receive().size(), 1U);
}

} // namespace
} // namespace djmax
