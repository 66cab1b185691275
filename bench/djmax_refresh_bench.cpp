// What a record refresh costs on the device once the replies have arrived: decoding and checking
// four key modes of 3,000-record replies (goal: at most 3x simdjson's DOM parse of the same
// replies and at most 1.5x a plain on-demand decoder of them, on one thread and on eight), then
// counting changes, answering events and the one write transaction. The network is left out.

#include "PairedTiming.h"
#include "PlainOndemand.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"
#include "djmax/data/ArchiveReply.h"
#include "djmax/data/RecordChanges.h"
#include "djmax/data/StoredRecords.h"

#include "djmax/domain/PlayerJson.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include "core/json/Codec.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using testing_support::DjmaxFixture;

constexpr std::array<std::int32_t, 4> kButtons { 4, 5, 6, 8 };
constexpr std::size_t kRecords = 3'000;

std::string decimal(std::int64_t value)
{
    char digits[24];
    return std::string(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

/// The reply of one key mode: 3,000 records of the fixture's player, every field written.
std::string scoresReply(std::int32_t button)
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    djmax::Scores scores = fixture.snapshot(4).scores;
    scores.button = button;
    scores.records.resize(std::min(scores.records.size(), kRecords));
    scores.count = static_cast<std::int32_t>(scores.records.size());
    return core::json::encode(scores, djmax::encodeScores, core::json::WriteMode::WriteDefaults);
}

const std::vector<std::string>& replies()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> built;
        for (const std::int32_t button : kButtons) {
            built.push_back(scoresReply(button));
        }
        return built;
    }();
    return texts;
}

std::vector<djmax::Snapshot> decodeReplies(std::int64_t queriedAt)
{
    std::vector<djmax::Snapshot> snapshots;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const std::vector<std::string> path { "api", "v2", "archive", "Kite", "button", decimal(kButtons[i]) };
        djmax::Scores scores = djmax::decodeArchiveReply(
            replies()[i], path, core::json::DirectCodec<djmax::Scores> { djmax::readScores, djmax::decodeScores });
        scores.records = djmax::Scores::checked(std::move(scores));
        snapshots.push_back(djmax::Snapshot { std::move(scores), std::nullopt, std::nullopt, queriedAt });
    }
    return snapshots;
}

/// A database of its own in the temporary folder, holding the fixture's stored snapshots.
class ScratchDatabase {
public:
    ScratchDatabase()
    {
        std::random_device random;
        directory_ = std::filesystem::temp_directory_path() / ("djmax-refresh-bench-" + decimal(random()));
        std::filesystem::create_directories(directory_);
        database_ = std::make_unique<djmax::AppDatabase>((directory_ / "djmax.db").string());
        djmax::storeRefresh(*database_, DjmaxFixture::kUserNo, decodeReplies(1), {});
    }

    ~ScratchDatabase()
    {
        database_->close();
        database_.reset();
        std::filesystem::remove_all(directory_);
    }

    djmax::AppDatabase& operator*() { return *database_; }

private:
    std::filesystem::path directory_;
    std::unique_ptr<djmax::AppDatabase> database_;
};

/// The replies in simdjson's padded buffers, made once: its baselines parse them without a copy.
const std::vector<simdjson::padded_string>& paddedReplies()
{
    static const std::vector<simdjson::padded_string> padded = [] {
        std::vector<simdjson::padded_string> built;
        for (const std::string& reply : replies()) {
            built.emplace_back(reply);
        }
        return built;
    }();
    return padded;
}

std::vector<djmax::Scores> decodePlainly(simdjson::ondemand::parser& parser)
{
    std::vector<djmax::Scores> decoded;
    for (const simdjson::padded_string& reply : paddedReplies()) {
        decoded.push_back(bench_support::plainOndemandScores(parser, reply));
    }
    return decoded;
}

/// Decoding and checking the four replies against simdjson's DOM parse of them ("ratio") and
/// against a plain on-demand decoder of the same records ("ondemandRatio"), which leaves out the
/// checks. Run on one thread and on eight at once, each thread timing its own work.
void decodeAndCheck(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (const std::string& reply : replies()) {
        bytes += reply.size();
    }
    simdjson::dom::parser dom;
    simdjson::ondemand::parser ondemand;
    {
        const std::vector<djmax::Snapshot> app = decodeReplies(0);
        const std::vector<djmax::Scores> plain = decodePlainly(ondemand);
        for (std::size_t i = 0; i < app.size(); ++i) {
            if (!(app[i].scores == plain[i])) {
                state.SkipWithError("the plain on-demand decoder gives other records");
                return;
            }
        }
    }
    bench_support::PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([] { benchmark::DoNotOptimize(decodeReplies(0)); });
        timing.baseline([&] {
            for (const simdjson::padded_string& reply : paddedReplies()) {
                simdjson::dom::element root;
                if (dom.parse(reply).get(root)) {
                    std::abort();
                }
                benchmark::DoNotOptimize(root);
            }
        });
        timing.baseline("ondemand", [&] { benchmark::DoNotOptimize(decodePlainly(ondemand)); });
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(decodeAndCheck)->Unit(benchmark::kMillisecond)->Threads(1)->Threads(8)->UseRealTime();

void storePhase(benchmark::State& state)
{
    ScratchDatabase database;
    const std::vector<djmax::Snapshot> fresh = decodeReplies(2);
    std::int64_t queriedAt = 2;
    for (auto _ : state) {
        const std::vector<djmax::Snapshot> stored
            = djmax::decodeSnapshots((*database).dao().snapshots(DjmaxFixture::kUserNo));
        benchmark::DoNotOptimize(djmax::countChangedRecords(fresh, stored));
        const auto events = djmax::observeEvents(DjmaxFixture::shared().events, fresh, DjmaxFixture::kNow);
        std::vector<djmax::Snapshot> dated = fresh;
        for (djmax::Snapshot& snapshot : dated) {
            snapshot.queriedAt = ++queriedAt;
        }
        djmax::storeRefresh(*database, DjmaxFixture::kUserNo, dated, events);
    }
}
BENCHMARK(storePhase)->Unit(benchmark::kMillisecond);

/// The whole refresh after the network: the target is under 300 ms on one core. The counters tell
/// how much memory the decoded records hold next to the size of the replies they came from.
void wholeRefresh(benchmark::State& state)
{
    ScratchDatabase database;
    std::int64_t queriedAt = 2;
    double replyBytes = 0;
    for (const std::string& reply : replies()) {
        replyBytes += static_cast<double>(reply.size());
    }
    double heldBytes = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        const std::vector<djmax::Snapshot> fresh = decodeReplies(++queriedAt);
        heldBytes = static_cast<double>(mallinfo2().uordblks - before);
        const std::vector<djmax::Snapshot> stored
            = djmax::decodeSnapshots((*database).dao().snapshots(DjmaxFixture::kUserNo));
        benchmark::DoNotOptimize(djmax::countChangedRecords(fresh, stored));
        const auto events = djmax::observeEvents(DjmaxFixture::shared().events, fresh, DjmaxFixture::kNow);
        djmax::storeRefresh(*database, DjmaxFixture::kUserNo, fresh, events);
    }
    state.counters["replyMiB"] = replyBytes / (1024.0 * 1024.0);
    state.counters["recordsMiB"] = heldBytes / (1024.0 * 1024.0);
}
BENCHMARK(wholeRefresh)->Unit(benchmark::kMillisecond);

} // namespace
