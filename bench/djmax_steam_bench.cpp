#include "djmax/data/steam/SteamHistoryStore.h"
#include "djmax/data/steam/SteamPriceHistory.h"
#include "djmax/data/steam/SteamQuotes.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/async/SystemClock.h"
#include "core/json/Parser.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// 2025-06-01T00:00:00Z.
constexpr std::int64_t kNow = 1'748'736'000'000;
constexpr std::int32_t kAppId = 1'958'170;

/// The application-support directory of the run in a fresh temporary folder, removed with it.
class ScratchHome {
public:
    ScratchHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "scorvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder_ = pattern;
        ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }

    ~ScratchHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

private:
    std::filesystem::path folder_;
};

/// A reply of the price-history service with 10,000 prices, an hour apart, some discounted.
std::string longHistoryReply()
{
    std::string text = R"({"status":"ok","result":{"prices":[)";
    for (std::int64_t i = 0; i < 10'000; ++i) {
        const std::int64_t seconds = kNow / 1000 - (10'000 - i) * 3600;
        const bool sale = i % 40 < 7;
        text += (i == 0 ? "" : ",");
        text += R"({"date":)" + std::to_string(seconds) + R"(,"price":")" + (sale ? "19.90" : "29.90")
            + R"(","discount":)" + (sale ? "33" : "0") + R"(,"currency":"CNY"})";
    }
    return text + R"(],"lowest_info_v2":{"currency":"CNY","price":"14.95"}}})";
}

/// An application-details price reply for ten apps of one region.
std::string priceBatchReply(std::vector<std::int32_t>& ids)
{
    std::string text = "{";
    for (std::int32_t i = 0; i < 10; ++i) {
        const std::int32_t id = 1'271'670 + i * 10;
        ids.push_back(id);
        text += (i == 0 ? "\"" : ",\"") + std::to_string(id)
            + R"(":{"success":true,"data":{"price_overview":{"currency":"CNY","initial":2990,"final":1990,)"
              R"("discount_percent":33,"initial_formatted":"¥ 29.90","final_formatted":"¥ 19.90"}}})";
    }
    return text + "}";
}

// Step 7 of a history load alone: the reply read and checked.
void BM_HistoryParseAndCheck(benchmark::State& state)
{
    const std::string reply = longHistoryReply();
    for (auto _ : state) {
        const djmax::SteamPriceHistory history = djmax::parseSteamHistory(core::json::parse(reply), kAppId, "cn", kNow);
        benchmark::DoNotOptimize(history.points.size());
    }
}
BENCHMARK(BM_HistoryParseAndCheck)->Unit(benchmark::kMillisecond);

// Steps 7 and 8 of a history load: the reply read and checked, then written to its cache file.
void BM_HistoryParseCheckAndStore(benchmark::State& state)
{
    const ScratchHome home;
    const std::string reply = longHistoryReply();
    const core::AtomicDataFile file(core::appDataPath("steam-history/" + djmax::historyKey(kAppId, "cn") + ".json"));
    for (auto _ : state) {
        const djmax::SteamPriceHistory history = djmax::parseSteamHistory(core::json::parse(reply), kAppId, "cn", kNow);
        file.write(core::bytesOf(djmax::steamPriceHistoryJson(history)));
        benchmark::DoNotOptimize(history.points.size());
    }
}
BENCHMARK(BM_HistoryParseCheckAndStore)->Unit(benchmark::kMillisecond);

// A new store reading that cache file back: decoded, checked and sorted.
void BM_HistoryReread(benchmark::State& state)
{
    const ScratchHome home;
    const djmax::SteamPriceHistory history
        = djmax::parseSteamHistory(core::json::parse(longHistoryReply()), kAppId, "cn", kNow);
    core::AtomicDataFile(core::appDataPath("steam-history/" + djmax::historyKey(kAppId, "cn") + ".json"))
        .write(core::bytesOf(djmax::steamPriceHistoryJson(history)));
    for (auto _ : state) {
        djmax::SteamHistoryStore store(nullptr, core::systemClock());
        const auto cached = store.cached(kAppId, "cn");
        if (!cached || cached->points.size() != history.points.size()) {
            state.SkipWithError("the stored history did not read back");
            break;
        }
    }
}
BENCHMARK(BM_HistoryReread)->Unit(benchmark::kMillisecond);

void BM_PriceBatchParse(benchmark::State& state)
{
    std::vector<std::int32_t> ids;
    const std::string reply = priceBatchReply(ids);
    for (auto _ : state) {
        const djmax::SteamQuoteMap quotes = djmax::parseSteamQuotes(core::json::parse(reply), ids, "cn", kNow);
        benchmark::DoNotOptimize(quotes.size());
    }
}
BENCHMARK(BM_PriceBatchParse)->Unit(benchmark::kMicrosecond);

} // namespace
