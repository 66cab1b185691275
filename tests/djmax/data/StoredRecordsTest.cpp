/*
 * Tests the step between domain records and database rows in both directions. Decoding must keep
 * row order, report the earliest broken row and stop on cancellation, however the work is divided
 * among threads. storeRefresh() must write snapshots, history and events together or not at all.
 * Expected texts come from the same row builders and decoders applied to one record at a time, so
 * the tests compare the bulk path with the simple one.
 */
#include "djmax/data/StoredRecords.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"

#include "djmax/domain/SnapshotJson.h"

#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace djmax {
namespace {

// Every number depends on queriedAt, so a point that ends up at the wrong index cannot pass for
// its neighbour. At queriedAt 10, for example, title 3 has 90 + 0.03 + 10 = 100.03.
CurveSnapshot curvePoint(std::int64_t queriedAt)
{
    CurveSnapshot p;
    p.userNo = 7;
    p.button = 4;
    p.conversion = 8000.5 + static_cast<double>(queriedAt);
    for (int title = 0; title < 50; ++title) {
        p.accuracies.insertOrAssign(
            std::to_string(title) + ":MX", 90.0 + title * 0.01 + static_cast<double>(queriedAt));
    }
    p.queriedAt = queriedAt;
    return p;
}

// Row i holds the point made from i, which lets a test rebuild the expected point from the index
// alone.
std::vector<HistoryEntity> rowsOf(int count)
{
    std::vector<HistoryEntity> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(historyRow(7, curvePoint(i)));
    }
    return rows;
}

// Short histories are decoded on the caller's thread, long ones in stretches on several: either
// way in order.
TEST(DecodeHistory, KeepsTheOrderOfTheRows)
{
    // 257 is prime, so it cannot be cut into equal stretches of several rows and the last part has
    // to be handled too; 0 covers the empty history.
    for (const int count : { 0, 1, 31, 64, 200, 257 }) {
        const std::vector<CurveSnapshot> points = decodeHistory(rowsOf(count));
        ASSERT_EQ(points.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Comparing inside EXPECT_TRUE keeps a failure down to the count and index instead of
            // printing whole records.
            EXPECT_TRUE(points[static_cast<std::size_t>(i)] == curvePoint(i)) << count << " " << i;
        }
    }
}

TEST(DecodeHistory, ThrowsTheFailureOfTheEarliestBrokenRow)
{
    std::vector<HistoryEntity> rows = rowsOf(200);
    // The three rows are broken in different ways so that the message can tell them apart. Row 60
    // must win even if a thread working on 150 or 190 fails sooner.
    rows[150].payload = R"({"userNo":7})";
    rows[60].payload = R"({"userNo":"7"})";
    rows[190].payload = "not JSON";
    // Decoding row 60 alone supplies the expected message, so its wording is not fixed here. Empty
    // text would mean that the row decoded after all, which the assertion below catches.
    const std::string expected = [&] {
        try {
            (void)core::json::decode(rows[60].payload, decodeCurveSnapshot);
        } catch (const core::json::JsonError& error) {
            return std::string(error.what());
        }
        return std::string();
    }();
    ASSERT_FALSE(expected.empty());
    try {
        (void)decodeHistory(rows);
        FAIL() << "decoded a broken history";
    } catch (const core::json::JsonError& error) {
        EXPECT_EQ(std::string(error.what()), expected);
    }
}

// Short histories are decoded on the job's own thread, long ones also on helper threads that are
// outside the job: both stop, and the job's cancellation is what leaves.
TEST(DecodeHistory, StopsWhenItsJobIsCancelled)
{
    // The two sizes are meant to cover both ways of decoding, on the job's own thread and with
    // helpers.
    for (const int count : { 10, 1000 }) {
        const std::vector<HistoryEntity> rows = rowsOf(count);
        core::Scope scope([](std::exception_ptr) {});
        const auto job = scope.async(core::Dispatchers::io(), [&rows] {
            // The job cancels itself before decoding starts, so the outcome does not depend on
            // timing. The rows are captured by reference, which holds because the job is awaited
            // before they go out of scope.
            core::currentJob()->cancel("账号已切换");
            return decodeHistory(rows);
        });
        try {
            (void)job.await();
            FAIL() << count << " rows decoded in a cancelled job";
        } catch (const core::Cancelled& cancelled) {
            // The reason given to cancel() must arrive unchanged, whichever thread noticed the
            // cancellation.
            EXPECT_EQ(cancelled.message(), "账号已切换") << count;
        }
    }
}

// Snapshots hold thousands of records, so a few rows are already decoded on several threads.
TEST(DecodeSnapshots, DecodesLargeRowsInOrderAndThrowsTheEarliestFailure)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    std::vector<SnapshotEntity> rows;
    std::vector<Snapshot> expected;
    for (const std::int32_t button : { 4, 5, 6, 8 }) {
        expected.push_back(fixture.snapshot(button));
        rows.push_back(snapshotRow(7, expected.back()));
    }
    // Holds the test to its premise: if the fixture shrank to 256 KiB or less per row, this would
    // stop it instead of letting it pass on small rows.
    ASSERT_GT(rows.front().payload.size(), 256U * 1024U);
    EXPECT_EQ(decodeSnapshots(rows), expected);

    rows[3].payload = "not JSON";
    // Row 1 comes before the broken row 3, so its message is the one to expect, whichever of them
    // fails first in time.
    rows[1].payload = R"({"scores":1})";
    const std::string first = [&] {
        try {
            (void)core::json::decode(rows[1].payload, decodeSnapshot);
        } catch (const core::json::JsonError& error) {
            return std::string(error.what());
        }
        return std::string();
    }();
    ASSERT_FALSE(first.empty());
    try {
        (void)decodeSnapshots(rows);
        FAIL() << "decoded a broken snapshot";
    } catch (const core::json::JsonError& error) {
        EXPECT_EQ(std::string(error.what()), first);
    }
}

std::vector<Snapshot> refreshedAt(std::int64_t queriedAt)
{
    // Works on a copy, because the fixture is shared with other tests; only the query time differs
    // between refreshes.
    std::vector<Snapshot> snapshots = testing_support::DjmaxFixture::shared().snapshots;
    for (Snapshot& snapshot : snapshots) {
        snapshot.queriedAt = queriedAt;
    }
    return snapshots;
}

RecommendationEvent shownEvent(std::int64_t shownAt)
{
    RecommendationEvent event;
    event.userNo = 7;
    event.button = 4;
    event.chartKey = "12:SC";
    event.shownAt = shownAt;
    event.algorithm = "robust-v2";
    return event;
}

// A refresh's rows are encoded into texts kept from the refresh before; what is stored is still
// each record's own text, refresh after refresh.
TEST(StoreRefresh, StoresTheTextOfEveryRecord)
{
    testing_support::TempDir directory;
    // Declared after the directory and therefore destroyed before it, so the database object is
    // gone by the time the directory is.
    AppDatabase database((directory / "djmax.db").string());
    std::vector<std::string> expectedHistory;
    // Each round replaces the stored snapshots, so their number stays the same, while history and
    // events grow from round to round.
    for (const std::int64_t queriedAt : { 1000, 2000, 3000 }) {
        const std::vector<Snapshot> snapshots = refreshedAt(queriedAt);
        storeRefresh(database, 7, snapshots, std::vector { shownEvent(queriedAt) });
        const std::vector<SnapshotEntity> stored = database.dao().snapshots(7);
        ASSERT_EQ(stored.size(), snapshots.size());
        for (const Snapshot& snapshot : snapshots) {
            const SnapshotEntity expected = snapshotRow(7, snapshot);
            // Rows are matched by button, so the test does not depend on the order in which the
            // database returns them.
            const auto row = std::find_if(stored.begin(), stored.end(),
                [&](const SnapshotEntity& entity) { return entity.button == expected.button; });
            ASSERT_NE(row, stored.end()) << expected.button;
            EXPECT_TRUE(row->payload == expected.payload) << expected.button << " at " << queriedAt;
            expectedHistory.push_back(historyRow(7, Snapshot::toCurveSnapshot(snapshot)).payload);
        }
    }
    std::vector<std::string> history;
    for (const HistoryEntity& row : database.dao().history(7)) {
        history.push_back(row.payload);
    }
    // Both lists are sorted because only the set of stored texts matters here, with duplicates
    // counted, not the order of the rows.
    std::sort(history.begin(), history.end());
    std::sort(expectedHistory.begin(), expectedHistory.end());
    EXPECT_TRUE(history == expectedHistory);
    EXPECT_EQ(database.dao().events(7).size(), 3U);
}

// JSON has no NaN: a record that cannot be written leaves the stored refresh as it was.
TEST(StoreRefresh, StoresNothingWhenARecordCannotBeWritten)
{
    testing_support::TempDir directory;
    AppDatabase database((directory / "djmax.db").string());
    storeRefresh(database, 7, refreshedAt(1000), std::vector { shownEvent(1000) });
    const std::vector<SnapshotEntity> before = database.dao().snapshots(7);
    // Index 0 fails on the first snapshot, and index 2 has good ones before it that must not be
    // stored either.
    for (const std::size_t broken : { std::size_t { 0 }, std::size_t { 2 } }) {
        std::vector<Snapshot> snapshots = refreshedAt(2000);
        // The bad score is in the last record, so the records ahead of it are all writable when
        // the failure comes.
        snapshots[broken].scores.records.back().score = std::numeric_limits<double>::quiet_NaN();
        EXPECT_THROW(storeRefresh(database, 7, snapshots, std::vector { shownEvent(2000) }), core::json::JsonError);
        const std::vector<SnapshotEntity> after = database.dao().snapshots(7);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_TRUE(after[i].payload == before[i].payload) << broken << " " << i;
        }
        // The first refresh added one history row per snapshot, so the number of snapshots is also
        // the expected length of the history.
        EXPECT_EQ(database.dao().history(7).size(), before.size()) << broken;
        EXPECT_EQ(database.dao().events(7).size(), 1U) << broken;
    }
    // The texts of the failed refresh are not stored by the next one either.
    storeRefresh(database, 7, refreshedAt(3000), {});
    for (const SnapshotEntity& row : database.dao().snapshots(7)) {
        // The closing brace pins the end of the number and of the text: 30000 would not match, nor
        // would a text left over from the failed refresh at 2000.
        EXPECT_NE(row.payload.find("\"queriedAt\":3000}"), std::string::npos) << row.button;
    }
}

} // namespace
} // namespace djmax
