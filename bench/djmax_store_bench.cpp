#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"
#include "djmax/data/Transact.h"
#include "djmax/domain/SnapshotJson.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include "core/json/Codec.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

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

/// Encodes the snapshots and their history points and stores them in one transaction, as a refresh does.
void storeRefresh(djmax::AppDatabase& database, const std::vector<djmax::Snapshot>& snapshots)
{
    std::vector<djmax::SnapshotEntity> rows;
    std::vector<djmax::HistoryEntity> points;
    for (const djmax::Snapshot& snapshot : snapshots) {
        rows.push_back({ kPlayer, snapshot.scores.button, core::json::encode(snapshot, djmax::encodeSnapshot) });
        const djmax::CurveSnapshot point = djmax::Snapshot::toCurveSnapshot(snapshot);
        points.push_back(
            { 0, kPlayer, point.button, point.queriedAt, core::json::encode(point, djmax::encodeCurveSnapshot) });
    }
    djmax::transact(database, [&] {
        database.dao().saveSnapshots(rows);
        database.dao().saveHistory(points);
    });
}

void refreshTransaction(benchmark::State& state)
{
    ScratchDatabase scratch;
    std::vector<djmax::Snapshot> snapshots = fullSnapshots(DjmaxFixture::kNow);
    std::int64_t queriedAt = DjmaxFixture::kNow;
    for (auto _ : state) {
        // Every refresh is a new query time, so its history rows are really inserted.
        queriedAt += kRefreshInterval;
        for (djmax::Snapshot& snapshot : snapshots) {
            snapshot.queriedAt = queriedAt;
        }
        storeRefresh(scratch.database(), snapshots);
    }
    state.counters["records"] = static_cast<double>(snapshots.size() * snapshots.front().scores.records.size());
}
BENCHMARK(refreshTransaction)->Unit(benchmark::kMillisecond);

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

void readAllRows(benchmark::State& state)
{
    djmax::AppDao& dao = fiftyRefreshes().database().dao();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dao.snapshots(kPlayer));
        benchmark::DoNotOptimize(dao.history(kPlayer));
    }
}
BENCHMARK(readAllRows)->Unit(benchmark::kMillisecond);

void readAndDecodeAll(benchmark::State& state)
{
    djmax::AppDao& dao = fiftyRefreshes().database().dao();
    std::size_t points = 0;
    for (auto _ : state) {
        std::vector<djmax::Snapshot> snapshots;
        for (const djmax::SnapshotEntity& row : dao.snapshots(kPlayer)) {
            snapshots.push_back(core::json::decode(row.payload, djmax::decodeSnapshot));
        }
        std::vector<djmax::CurveSnapshot> history;
        for (const djmax::HistoryEntity& row : dao.history(kPlayer)) {
            history.push_back(core::json::decode(row.payload, djmax::decodeCurveSnapshot));
        }
        points = history.size();
        benchmark::DoNotOptimize(snapshots);
        benchmark::DoNotOptimize(history);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(readAndDecodeAll)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1.0);

} // namespace
