#include "djmax/data/StoredRecords.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"

#include "djmax/domain/SnapshotJson.h"

#include "core/async/CurrentJob.h"
#include "core/json/Codec.h"
#include "core/json/EncodeBuffer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stop_token>
#include <thread>
#include <utility>

namespace djmax {

namespace {

// Many rows, or few large ones (a snapshot holds thousands of records), are decoded by a few
// threads, each taking one stretch of rows in order.
constexpr std::size_t kRowsPerThread = 32;
constexpr std::size_t kBytesPerThread = 256 * 1024;
constexpr std::size_t kMostThreads = 4;

/// Every row decoded by `decodeRow`, in order. With `stoppable`, the caller's job is watched between
/// rows and its cancellation thrown.
template <class Row, class Decoded, class Decode>
std::vector<Decoded> decodeRows(std::span<const Row> rows, Decode decodeRow, bool stoppable)
{
    std::vector<Decoded> decoded(rows.size());
    std::size_t bytes = 0;
    for (const Row& row : rows) {
        bytes += row.payload.size();
    }
    const std::size_t threads
        = std::min({ kMostThreads, rows.size(), std::max(rows.size() / kRowsPerThread, bytes / kBytesPerThread),
            std::size_t { std::thread::hardware_concurrency() } });
    if (threads < 2) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (stoppable) {
                core::ensureActive();
            }
            decoded[i] = decodeRow(rows[i]);
        }
        return decoded;
    }
    // The helper threads are outside the caller's job, so they watch its stop token themselves and
    // leave their stretch unfinished; the caller then throws the job's own cancellation.
    const std::stop_token stop = stoppable ? core::currentStopToken() : std::stop_token();
    std::atomic<bool> stopped { false };
    // Each stretch keeps its first failure; the one of the earliest row is thrown, as a decoding
    // row by row would.
    std::vector<std::exception_ptr> failures(threads);
    const auto decodeStretch = [&](std::size_t stretch) {
        const std::size_t begin = rows.size() * stretch / threads;
        const std::size_t end = rows.size() * (stretch + 1) / threads;
        try {
            for (std::size_t i = begin; i < end; ++i) {
                if (stop.stop_requested()) {
                    stopped.store(true, std::memory_order_relaxed);
                    return;
                }
                decoded[i] = decodeRow(rows[i]);
            }
        } catch (...) {
            failures[stretch] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (std::size_t stretch = 1; stretch < threads; ++stretch) {
        helpers.emplace_back(decodeStretch, stretch);
    }
    decodeStretch(0);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (stopped.load(std::memory_order_relaxed)) {
        core::ensureActive();
        throw core::Cancelled();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
    return decoded;
}

Snapshot decodeSnapshotRow(const SnapshotEntity& row)
{
    return core::json::decode(row.payload, core::json::DirectCodec<Snapshot> { readSnapshot, decodeSnapshot });
}

CurveSnapshot decodeHistoryRow(const HistoryEntity& row)
{
    return core::json::decode(
        row.payload, core::json::DirectCodec<CurveSnapshot> { readCurveSnapshot, decodeCurveSnapshot });
}

} // namespace

std::vector<Snapshot> decodeSnapshots(std::span<const SnapshotEntity> rows)
{
    return decodeRows<SnapshotEntity, Snapshot>(rows, decodeSnapshotRow, false);
}

std::vector<CurveSnapshot> decodeHistory(std::span<const HistoryEntity> rows)
{
    return decodeRows<HistoryEntity, CurveSnapshot>(rows, decodeHistoryRow, true);
}

SnapshotEntity snapshotRow(std::int64_t userNo, const Snapshot& snapshot)
{
    return SnapshotEntity { userNo, snapshot.scores.button, core::json::encode(snapshot, encodeSnapshot) };
}

HistoryEntity historyRow(std::int64_t userNo, const CurveSnapshot& point)
{
    return HistoryEntity { 0, userNo, point.button, point.queriedAt, core::json::encode(point, encodeCurveSnapshot) };
}

std::map<std::int32_t, Shared<Snapshot>> byKeyMode(std::vector<Snapshot> snapshots)
{
    std::map<std::int32_t, Shared<Snapshot>> map;
    for (Snapshot& snapshot : snapshots) {
        const std::int32_t button = snapshot.scores.button;
        map.insert_or_assign(button, std::move(snapshot));
    }
    return map;
}

void storeRefresh(AppDatabase& database, std::int64_t userNo, std::span<const Snapshot> snapshots,
    std::span<const RecommendationEvent> events)
{
    // Encoding reads nothing stored, so the rows are ready before the write transaction opens and
    // hold the writer only as long as SQLite needs: an encoding that throws writes nothing.
    const std::size_t count = snapshots.size();
    std::vector<SnapshotEntity> snapshotRows(count);
    std::vector<HistoryEntity> historyRows(count);
    // On this thread: encoded on several, the snapshots cost more in all and the refresh takes no
    // less time, SQLite's writing being most of it.
    for (std::size_t i = 0; i < count; ++i) {
        const Snapshot& snapshot = snapshots[i];
        snapshotRows[i] = SnapshotEntity { userNo, snapshot.scores.button, core::json::takeKeptText() };
        core::json::ValueWriter(snapshotRows[i].payload, core::json::WriteMode::OmitDefaults)
            .record(snapshot, encodeSnapshot);
        const CurveSnapshot point = Snapshot::toCurveSnapshot(snapshot);
        historyRows[i] = HistoryEntity { 0, userNo, point.button, point.queriedAt, core::json::takeKeptText() };
        core::json::ValueWriter(historyRows[i].payload, core::json::WriteMode::OmitDefaults)
            .record(point, encodeCurveSnapshot);
    }
    // One write and no savepoint per row: SQLite copies every page a savepoint changes aside, and
    // the rows span hundreds of pages.
    database.dao().saveRefresh(snapshotRows, historyRows, events);
    // The texts go back in the reverse order they were taken, so that each payload of the next
    // refresh has the memory of the same payload of this one; after a failure they are let go.
    for (std::size_t i = count; i > 0; --i) {
        core::json::keepText(std::move(historyRows[i - 1].payload));
        core::json::keepText(std::move(snapshotRows[i - 1].payload));
    }
}

} // namespace djmax
