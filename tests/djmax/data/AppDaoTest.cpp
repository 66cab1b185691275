/*
 * Checks the data access object against a real SQLite file in a temporary directory: history,
 * snapshots, recommendation events and favourites. Rows go in through the save methods and are
 * read back to show which are ignored, which are replaced and in what order they return. Further
 * tests cover a refresh as one all-or-nothing write, what a transaction shows to its own and to
 * other threads, and the error for an unknown column.
 */
#include "djmax/data/AppDao.h"

#include "djmax/data/AppDatabase.h"
#include "djmax/data/SqliteConnection.h"
#include "djmax/data/Transact.h"

#include "core/Failure.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <future>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace djmax {
namespace {

// The default id 0 asks the database to assign one; any other value is stored as given. All rows
// belong to player 9 unless a test builds them itself.
HistoryEntity historyPoint(std::int32_t button, std::int64_t queriedAt, std::string payload = "{}", std::int64_t id = 0)
{
    return { .id = id, .userNo = 9, .button = button, .queriedAt = queriedAt, .payload = std::move(payload) };
}

// An event not yet observed: both observed fields are empty, so a test can tell a missing value
// from zero after reading it back.
RecommendationEvent daoEvent(std::string chartKey, std::int64_t shownAt)
{
    return { .userNo = 9,
        .button = 4,
        .chartKey = std::move(chartKey),
        .shownAt = shownAt,
        .score = 97.5,
        .dp = 180.25,
        .target = 98.0,
        .maxDp = 200.0,
        .newTab = true,
        .skipped = false,
        .observedScore = std::nullopt,
        .observedAt = std::nullopt,
        .reached = false,
        .algorithm = "robust-v2" };
}

class AppDaoTest : public testing::Test {
protected:
    // Member order matters: the database path is built from the directory, and dao_ refers into
    // database_. Destruction runs the other way, so the database closes before the directory
    // object goes.
    testing_support::TempDir directory_;
    AppDatabase database_ { (directory_ / "djmax.db").string() };
    AppDao& dao_ = database_.dao();
};

TEST_F(AppDaoTest, TheAccessObjectIsMadeOnce)
{
    EXPECT_EQ(&database_.dao(), &dao_);
}

TEST_F(AppDaoTest, HistoryIgnoresRowsWhoseKeyIsStoredAndComesBackOldestFirst)
{
    dao_.saveHistory(std::vector { historyPoint(4, 300, "a"), historyPoint(4, 100, "b"), historyPoint(5, 200, "c") });
    // Button 4 at time 300 is already stored, so this row is ignored and the payload stays "a".
    // The other row of the same call is still saved.
    dao_.saveHistory(std::vector { historyPoint(4, 300, "changed"), historyPoint(6, 50, "d") });
    const std::vector<HistoryEntity> rows = dao_.history(9);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].payload, "d");
    EXPECT_EQ(rows[1].payload, "b");
    EXPECT_EQ(rows[2].payload, "c");
    // The id is 1 because this was the first row stored, though it is the last one read.
    EXPECT_EQ(rows[3], (HistoryEntity { .id = 1, .userNo = 9, .button = 4, .queriedAt = 300, .payload = "a" }));
    EXPECT_TRUE(dao_.history(10).empty());
}

TEST_F(AppDaoTest, HistoryPointsOfOneQueryTimeComeBackInKeyModeOrderWhateverTheirStoringOrder)
{
    // Large payloads as well, which SQLite's own sorting would have kept outside memory.
    const std::string large(200'000, 'x');
    // Rows are stored in neither time nor button order, and in two calls, so insertion order can't
    // produce the expected result by chance.
    dao_.saveHistory(std::vector {
        historyPoint(8, 20, large), historyPoint(5, 10), historyPoint(8, 10), historyPoint(4, 20, large) });
    dao_.saveHistory(std::vector { historyPoint(6, 10, large), historyPoint(4, 10), historyPoint(5, 20) });
    std::vector<std::pair<std::int64_t, std::int32_t>> order;
    for (const HistoryEntity& row : dao_.history(9)) {
        order.emplace_back(row.queriedAt, row.button);
    }
    EXPECT_EQ(order,
        (std::vector<std::pair<std::int64_t, std::int32_t>> {
            { 10, 4 }, { 10, 5 }, { 10, 6 }, { 10, 8 }, { 20, 4 }, { 20, 5 }, { 20, 8 } }));
}

TEST_F(AppDaoTest, NewHistoryRowsGetIncreasingIdsThatAreNeverReused)
{
    // These take ids 1 and 2. In the next call the explicit 10 is kept, the explicit 2 is dropped
    // as taken, and the row after it gets 11, one past the highest.
    dao_.saveHistory(std::vector { historyPoint(4, 1), historyPoint(4, 2) });
    // An explicit id is kept; a row whose id is taken is dropped, and its id is not handed out.
    dao_.saveHistory(std::vector { historyPoint(4, 3, "{}", 10), historyPoint(4, 4, "{}", 2), historyPoint(4, 5) });
    {
        // A separate connection deletes the newest row behind the access object's back. The block
        // closes it before the next save.
        SqliteConnection raw(database_.path(), SqliteConnection::Access::ReadWrite);
        raw.execute("DELETE FROM HistoryEntity WHERE id = 11");
    }
    dao_.saveHistory(std::vector { historyPoint(4, 6) });
    std::vector<std::int64_t> ids;
    for (const HistoryEntity& row : dao_.history(9)) {
        ids.push_back(row.id);
    }
    // The new row gets 12 although 11 is free again; assigning the highest remaining id plus one
    // would give 11.
    EXPECT_EQ(ids, (std::vector<std::int64_t> { 1, 2, 10, 12 }));
}

TEST_F(AppDaoTest, SnapshotsAreReplacedPerPlayerAndKeyModeAndReadInKeyModeOrder)
{
    dao_.saveSnapshots(std::vector<SnapshotEntity> { { 9, 8, "old 8" }, { 9, 4, "old 4" }, { 10, 4, "other" } });
    // Button 8 of player 9 is replaced and button 5 added, while button 4 is left alone: saving is
    // not a replacement of the player's whole set.
    dao_.saveSnapshots(std::vector<SnapshotEntity> { { 9, 8, "new 8" }, { 9, 5, "new 5" } });
    EXPECT_EQ(
        dao_.snapshots(9), (std::vector<SnapshotEntity> { { 9, 4, "old 4" }, { 9, 5, "new 5" }, { 9, 8, "new 8" } }));
}

// A refresh's rows are read one index at a time, each once the caller says it is ready, so the
// caller may still be filling the later ones while the first are written.
TEST_F(AppDaoTest, ARefreshReadsEachRowOnceItIsReady)
{
    // Both vectors have their full size before the call, and only the contents of their elements
    // arrive later. Growing them during the call could move the rows being read.
    std::vector<SnapshotEntity> snapshots(3);
    std::vector<HistoryEntity> history(3);
    std::vector<std::size_t> asked;
    // The callback fills row i of both vectors just before it is needed. If saveRefresh read a row
    // earlier, the default values would end up in the database.
    dao_.saveRefresh(snapshots, history, std::vector { daoEvent("12:MX", 1000) }, [&](std::size_t i) {
        asked.push_back(i);
        const auto button = static_cast<std::int32_t>(4 + i);
        snapshots[i] = { 9, button, "snapshot " + std::to_string(i) };
        history[i] = historyPoint(button, 100, "point " + std::to_string(i));
    });
    // One call for each index, in ascending order, covers the snapshot and the history row
    // together.
    EXPECT_EQ(asked, (std::vector<std::size_t> { 0, 1, 2 }));
    EXPECT_EQ(dao_.snapshots(9),
        (std::vector<SnapshotEntity> { { 9, 4, "snapshot 0" }, { 9, 5, "snapshot 1" }, { 9, 6, "snapshot 2" } }));
    const std::vector<HistoryEntity> points = dao_.history(9);
    ASSERT_EQ(points.size(), 3U);
    EXPECT_EQ(points[2].payload, "point 2");
    EXPECT_EQ(dao_.events(9).size(), 1U);
}

TEST_F(AppDaoTest, ARefreshWhoseRowFailsStoresNothing)
{
    std::vector<SnapshotEntity> snapshots { { 9, 4, "snapshot 4" }, { 9, 5, "snapshot 5" } };
    std::vector<HistoryEntity> history { historyPoint(4, 100), historyPoint(5, 100) };
    // The failure comes at index 1, when row 0 has already been declared ready. The three empty
    // reads below show that nothing of the refresh remains, not even row 0 or the event.
    EXPECT_THROW(dao_.saveRefresh(snapshots, history, std::vector { daoEvent("12:MX", 1000) },
                     [](std::size_t i) {
                         if (i == 1) {
                             throw core::Failure("unwritable");
                         }
                     }),
        core::Failure);
    EXPECT_TRUE(dao_.snapshots(9).empty());
    EXPECT_TRUE(dao_.history(9).empty());
    EXPECT_TRUE(dao_.events(9).empty());
    // Two snapshots with one history row are refused, since both are read by the same index.
    EXPECT_THROW(dao_.saveRefresh(snapshots, std::span(history).first(1), {}), core::InvalidArgument);
}

TEST_F(AppDaoTest, EventsRoundTripEveryFieldAndAreReplacedByTheirKey)
{
    RecommendationEvent observed = daoEvent("12:MX", 1000);
    observed.skipped = true;
    observed.observedScore = 99.25;
    // The largest 64-bit value would be altered by a detour through a double.
    observed.observedAt = std::numeric_limits<std::int64_t>::max();
    observed.reached = true;
    dao_.saveEvent(daoEvent("12:MX", 1000));
    dao_.saveEvent(daoEvent("3:NM", 1000));
    dao_.saveEvent(daoEvent("12:MX", 500));
    // Same chart and time as the first event saved, so it replaces that one. The event at time 500
    // has another key and stays.
    dao_.saveEvent(observed);
    // Ordered by time, then by chart key as text: "12:MX" comes before "3:NM" because "1" sorts
    // before "3".
    EXPECT_EQ(dao_.events(9), (std::vector { daoEvent("12:MX", 500), observed, daoEvent("3:NM", 1000) }));
    EXPECT_TRUE(dao_.events(1).empty());
}

TEST_F(AppDaoTest, FavoritesAreReplacedByTitleAndRemovingAnAbsentOneChangesNothing)
{
    dao_.saveFavorite({ .title = 5, .name = "Fly Away" });
    dao_.saveFavorite({ .title = 5, .name = "Fly Away (renamed)" });
    dao_.saveFavorite({ .title = -2, .name = "negative ids are kept as they are" });
    // Removing a title that is not stored must neither throw nor disturb the others.
    dao_.removeFavorite(99);
    // Collecting starts after the saves, so the first receive gives the list as it stands then,
    // and the one after the removal gives the updated list.
    auto favorites = dao_.favorites().collect();
    EXPECT_EQ(favorites.receive(),
        (std::vector<FavoriteEntity> { { -2, "negative ids are kept as they are" }, { 5, "Fly Away (renamed)" } }));
    dao_.removeFavorite(5);
    EXPECT_EQ(favorites.receive(), (std::vector<FavoriteEntity> { { -2, "negative ids are kept as they are" } }));
}

TEST_F(AppDaoTest, AFavouriteIsFoundByTitleAsTheCallersTransactionSeesIt)
{
    dao_.saveFavorite({ .title = 5, .name = "Fly Away" });
    EXPECT_TRUE(dao_.isFavorite(5));
    EXPECT_FALSE(dao_.isFavorite(6));
    // Inside the transaction, this thread sees its own uncommitted changes: title 5 is gone and 6
    // is present.
    transact(database_, [&] {
        dao_.removeFavorite(5);
        dao_.saveFavorite({ .title = 6, .name = "Glassline" });
        EXPECT_FALSE(dao_.isFavorite(5));
        EXPECT_TRUE(dao_.isFavorite(6));
        // launch::async forces a separate thread, and get waits for it, so the read happens while
        // the transaction is still open. It must neither see the removal nor block on it, or the
        // test would hang.
        EXPECT_TRUE(std::async(std::launch::async, [&] { return dao_.isFavorite(5); }).get())
            << "another thread reads the last commit";
    });
    EXPECT_FALSE(dao_.isFavorite(5));
    EXPECT_TRUE(dao_.isFavorite(6));
}

TEST_F(AppDaoTest, TextIsStoredByteForByte)
{
    // The zero byte is added as a separate string, since building from one literal would stop at
    // it. The text after it comes back only if storing and reading use the length and not a
    // terminator.
    const std::string payload
        = std::string("{\"name\":\"\xE5\xA4\x9C\xE6\x98\x8E\xE3\x81\x91\"}") + std::string(1, '\0') + "tail";
    dao_.saveSnapshots(std::vector<SnapshotEntity> { { 9, 4, payload } });
    EXPECT_EQ(dao_.snapshots(9).front().payload, payload);
}

TEST(SqliteStatementTest, AMissingColumnNamesTheColumnsThatExist)
{
    testing_support::TempDir directory;
    SqliteConnection connection((directory / "x.db").string(), SqliteConnection::Access::ReadWrite);
    SqliteStatement statement = connection.prepare("SELECT 1 AS userNo, 2 AS button");
    try {
        (void)statement.columnIndex("payload");
        // Reached only if columnIndex returns without throwing. The try block is used instead of
        // EXPECT_THROW because the message itself is checked: it lists the aliases in SELECT
        // order.
        ADD_FAILURE() << "found";
    } catch (const core::InvalidArgument& error) {
        EXPECT_EQ(error.message(), "Column 'payload' does not exist. Available columns: [userNo, button]");
    }
}

} // namespace
} // namespace djmax
