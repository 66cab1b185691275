// The store's reading and writing paths against what SQLite and simdjson do by themselves:
// reading every snapshot and history row after 50 refreshes and decoding them (goal: under
// 100 ms, at most 4x plain SQLite reads plus a DOM parse of the same payloads), and the refresh
// transaction (goal: at most 1.4x plain prepared inserts of the same encoded rows, in the time
// its caller waits).

#include "PairedTiming.h"
#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"
#include "djmax/data/StoredRecords.h"
#include "djmax/domain/SnapshotJson.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include "core/json/Codec.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

using bench_support::PairedTiming;
using testing_support::DjmaxFixture;

constexpr std::int64_t kPlayer = DjmaxFixture::kUserNo;
constexpr std::int64_t kRefreshInterval = 3'600'000;

/// A database in a fresh temporary folder, removed with it.
class ScratchDatabase {
public:
    ScratchDatabase()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "scorvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder_ = pattern;
        database_ = std::make_unique<djmax::AppDatabase>((folder_ / "djmax.db").string());
    }

    ~ScratchDatabase()
    {
        database_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    [[nodiscard]] djmax::AppDatabase& database() { return *database_; }
    [[nodiscard]] std::string path() const { return (folder_ / "djmax.db").string(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<djmax::AppDatabase> database_;
};

/// The player's 4B snapshot (3000 records) as the snapshot of every key mode.
std::vector<djmax::Snapshot> fullSnapshots(std::int64_t queriedAt)
{
    std::vector<djmax::Snapshot> snapshots;
    for (const std::int32_t button : { 4, 5, 6, 8 }) {
        djmax::Snapshot snapshot = DjmaxFixture::shared().snapshot(4);
        snapshot.scores.button = button;
        snapshot.queriedAt = queriedAt;
        snapshots.push_back(std::move(snapshot));
    }
    return snapshots;
}

/// A connection of its own to a database file, for the plain SQLite baselines.
class RawConnection {
public:
    explicit RawConnection(const std::string& path)
    {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
            std::abort();
        }
        execute("PRAGMA synchronous = NORMAL");
    }
    ~RawConnection() { sqlite3_close(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void execute(const char* sql)
    {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            fail(sql);
        }
    }

    [[nodiscard]] sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
            fail(sql);
        }
        return statement;
    }

    [[noreturn]] void fail(const char* sql)
    {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db_));
        std::abort();
    }

private:
    sqlite3* db_ = nullptr;
};

/// What a refresh stores, as the app stores it: encoding included, one transaction.
void storeRefresh(djmax::AppDatabase& database, const std::vector<djmax::Snapshot>& snapshots)
{
    djmax::storeRefresh(database, kPlayer, snapshots, {});
}

/// The same rows, already encoded, through plain prepared inserts in one transaction.
void insertPlain(RawConnection& db, const std::vector<std::string>& snapshotPayloads,
    const std::vector<std::string>& historyPayloads, std::int64_t queriedAt)
{
    db.execute("BEGIN IMMEDIATE");
    sqlite3_stmt* snapshot
        = db.prepare("INSERT OR REPLACE INTO SnapshotEntity (userNo, button, payload) VALUES (?,?,?)");
    sqlite3_stmt* history = db.prepare(
        "INSERT OR IGNORE INTO HistoryEntity (id, userNo, button, queriedAt, payload) VALUES (NULL,?,?,?,?)");
    for (std::size_t i = 0; i < snapshotPayloads.size(); ++i) {
        const int button = static_cast<int>(4 + i);
        sqlite3_bind_int64(snapshot, 1, kPlayer);
        sqlite3_bind_int(snapshot, 2, button);
        sqlite3_bind_text(
            snapshot, 3, snapshotPayloads[i].data(), static_cast<int>(snapshotPayloads[i].size()), SQLITE_STATIC);
        sqlite3_step(snapshot);
        sqlite3_reset(snapshot);
        sqlite3_bind_int64(history, 1, kPlayer);
        sqlite3_bind_int(history, 2, button);
        sqlite3_bind_int64(history, 3, queriedAt);
        sqlite3_bind_text(
            history, 4, historyPayloads[i].data(), static_cast<int>(historyPayloads[i].size()), SQLITE_STATIC);
        sqlite3_step(history);
        sqlite3_reset(history);
    }
    sqlite3_finalize(snapshot);
    sqlite3_finalize(history);
    db.execute("COMMIT");
}

void refreshTransaction(benchmark::State& state)
{
    ScratchDatabase scratch;
    ScratchDatabase plain;
    (void)plain.database().dao().snapshots(kPlayer); // creates the schema
    RawConnection raw(plain.path());
    std::vector<djmax::Snapshot> snapshots = fullSnapshots(DjmaxFixture::kNow);
    std::vector<std::string> snapshotPayloads;
    std::vector<std::string> historyPayloads;
    for (const djmax::Snapshot& snapshot : snapshots) {
        snapshotPayloads.push_back(djmax::snapshotRow(kPlayer, snapshot).payload);
        historyPayloads.push_back(djmax::historyRow(kPlayer, djmax::Snapshot::toCurveSnapshot(snapshot)).payload);
    }
    std::int64_t queriedAt = DjmaxFixture::kNow;
    // The rows are encoded on a second thread while the first ones are written: the refresh's
    // cost to its caller shows in wall time.
    PairedTiming timing(state, PairedTiming::Clock::Wall);
    for (auto _ : state) {
        // Every refresh is a new query time, so its history rows are really inserted.
        queriedAt += kRefreshInterval;
        for (djmax::Snapshot& snapshot : snapshots) {
            snapshot.queriedAt = queriedAt;
        }
        timing.app([&] { storeRefresh(scratch.database(), snapshots); });
        timing.baseline([&] { insertPlain(raw, snapshotPayloads, historyPayloads, queriedAt); });
    }
    state.counters["records"] = static_cast<double>(snapshots.size() * snapshots.front().scores.records.size());
}
BENCHMARK(refreshTransaction)->Unit(benchmark::kMillisecond);

void encodeRefreshRows(benchmark::State& state)
{
    const std::vector<djmax::Snapshot> snapshots = fullSnapshots(DjmaxFixture::kNow);
    for (auto _ : state) {
        for (const djmax::Snapshot& snapshot : snapshots) {
            benchmark::DoNotOptimize(djmax::snapshotRow(kPlayer, snapshot));
        }
    }
    state.counters["records"] = static_cast<double>(snapshots.size() * snapshots.front().scores.records.size());
}
BENCHMARK(encodeRefreshRows)->Unit(benchmark::kMillisecond);

/// A data space after 50 refreshes of every key mode.
ScratchDatabase& fiftyRefreshes()
{
    static ScratchDatabase scratch;
    static const bool filled = [] {
        for (int refresh = 0; refresh < 50; ++refresh) {
            storeRefresh(scratch.database(), fullSnapshots(DjmaxFixture::kNow + refresh * kRefreshInterval));
        }
        return true;
    }();
    (void)filled;
    return scratch;
}

/// Plain SQLite reads of every payload of the player, each parsed by simdjson's DOM.
std::size_t readAndParsePlain(RawConnection& db, simdjson::dom::parser& dom)
{
    std::size_t rows = 0;
    for (const char* sql : { "SELECT payload FROM SnapshotEntity WHERE userNo=?",
             "SELECT payload FROM HistoryEntity WHERE userNo=? ORDER BY queriedAt" }) {
        sqlite3_stmt* statement = db.prepare(sql);
        sqlite3_bind_int64(statement, 1, kPlayer);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
            simdjson::dom::element root;
            if (dom.parse(text, size).get(root)) {
                std::abort();
            }
            benchmark::DoNotOptimize(root);
            ++rows;
        }
        sqlite3_finalize(statement);
    }
    return rows;
}

/// The rows alone, without decoding.
void readAllRows(benchmark::State& state)
{
    djmax::AppDao& dao = fiftyRefreshes().database().dao();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dao.snapshots(kPlayer));
        benchmark::DoNotOptimize(dao.history(kPlayer));
    }
}
BENCHMARK(readAllRows)->Unit(benchmark::kMillisecond);

/// The readers of a start, a refresh and a backup: every snapshot and history row, decoded.
void readAndDecodeAll(benchmark::State& state)
{
    ScratchDatabase& scratch = fiftyRefreshes();
    djmax::AppDao& dao = scratch.database().dao();
    RawConnection raw(scratch.path());
    simdjson::dom::parser dom;
    std::size_t points = 0;
    // The history is decoded by several threads: their work shows in wall time.
    PairedTiming timing(state, PairedTiming::Clock::Wall);
    for (auto _ : state) {
        timing.app([&] {
            const std::vector<djmax::Snapshot> snapshots = djmax::decodeSnapshots(dao.snapshots(kPlayer));
            const std::vector<djmax::CurveSnapshot> history = djmax::decodeHistory(dao.history(kPlayer));
            points = history.size();
            benchmark::DoNotOptimize(snapshots.data());
            benchmark::DoNotOptimize(history.data());
        });
        timing.baseline([&] { benchmark::DoNotOptimize(readAndParsePlain(raw, dom)); });
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(readAndDecodeAll)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

} // namespace
