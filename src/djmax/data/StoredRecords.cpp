#include "djmax/data/StoredRecords.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"

#include "djmax/domain/SnapshotJson.h"

#include "core/async/CurrentJob.h"
#include "core/json/Codec.h"
#include "core/json/EncodeBuffer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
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

/// Rows 0 to count - 1 encoded by `encode(i)` while the caller writes the ones before them: a helper
/// thread and the caller each take the next row nobody took yet, in order. A caller waiting for a
/// row encodes the next one nobody took meanwhile, so it never waits on a thread that has not
/// started.
class RefreshEncoding {
public:
    RefreshEncoding(std::size_t count, std::function<void(std::size_t)> encode)
        : encode_(std::move(encode))
        , count_(count)
        , ready_(count, false)
        , failures_(count)
    {
        const std::size_t helpers = std::min({ kMostThreads - 1, count > 0 ? count - 1 : 0,
            std::size_t { std::max(std::thread::hardware_concurrency(), 1U) } - 1 });
        helpers_.reserve(helpers);
        for (std::size_t h = 0; h < helpers; ++h) {
            helpers_.emplace_back([this] {
                for (std::size_t i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) {
                    encodeRow(i);
                }
            });
        }
    }

    RefreshEncoding(const RefreshEncoding&) = delete;
    RefreshEncoding& operator=(const RefreshEncoding&) = delete;

    // After a failure the rows nobody took stay unencoded; each helper ends with the one it holds.
    ~RefreshEncoding() { next_.store(count_); }

    /// Returns once row `i` is encoded, or throws the failure of its encoding.
    void await(std::size_t i)
    {
        while (!ready(i)) {
            if (const std::size_t taken = next_.fetch_add(1); taken < count_) {
                encodeRow(taken);
                continue;
            }
            std::unique_lock lock(mutex_);
            done_.wait(lock, [&] { return static_cast<bool>(ready_[i]); });
        }
        if (failures_[i]) {
            std::rethrow_exception(failures_[i]);
        }
    }

private:
    [[nodiscard]] bool ready(std::size_t i)
    {
        const std::lock_guard lock(mutex_);
        return ready_[i];
    }

    void encodeRow(std::size_t i)
    {
        std::exception_ptr failure;
        try {
            encode_(i);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            ready_[i] = true;
            failures_[i] = std::move(failure);
        }
        done_.notify_all();
    }

    std::function<void(std::size_t)> encode_;
    std::size_t count_;
    std::atomic<std::size_t> next_ { 0 };
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<bool> ready_;
    std::vector<std::exception_ptr> failures_;
    // Last: they go first, joined before the state they use.
    std::vector<std::jthread> helpers_;
};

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
    const std::size_t count = snapshots.size();
    std::vector<SnapshotEntity> snapshotRows(count);
    std::vector<HistoryEntity> historyRows(count);
    // The kept texts are taken here, in order, whichever thread then fills them.
    for (std::size_t i = 0; i < count; ++i) {
        snapshotRows[i].payload = core::json::takeKeptText();
        historyRows[i].payload = core::json::takeKeptText();
    }
    // Encoding reads nothing stored: while SQLite writes one key mode's rows, the next one's are
    // encoded beside it, so the refresh takes about as long as its writing alone. The first rows are
    // ready before the write transaction opens; an encoding that throws writes nothing.
    RefreshEncoding encoding(count, [&](std::size_t i) {
        const Snapshot& snapshot = snapshots[i];
        snapshotRows[i].userNo = userNo;
        snapshotRows[i].button = snapshot.scores.button;
        core::json::ValueWriter(snapshotRows[i].payload, core::json::WriteMode::OmitDefaults)
            .record(snapshot, encodeSnapshot);
        const CurveSnapshot point = Snapshot::toCurveSnapshot(snapshot);
        historyRows[i].userNo = userNo;
        historyRows[i].button = point.button;
        historyRows[i].queriedAt = point.queriedAt;
        core::json::ValueWriter(historyRows[i].payload, core::json::WriteMode::OmitDefaults)
            .record(point, encodeCurveSnapshot);
    });
    if (count > 0) {
        encoding.await(0);
    }
    // One write and no savepoint per row: SQLite copies every page a savepoint changes aside, and
    // the rows span hundreds of pages.
    database.dao().saveRefresh(snapshotRows, historyRows, events, [&](std::size_t i) { encoding.await(i); });
    // The texts go back in the reverse order they were taken, so that each payload of the next
    // refresh has the memory of the same payload of this one; after a failure they are let go.
    for (std::size_t i = count; i > 0; --i) {
        core::json::keepText(std::move(historyRows[i - 1].payload));
        core::json::keepText(std::move(snapshotRows[i - 1].payload));
    }
}

} // namespace djmax
