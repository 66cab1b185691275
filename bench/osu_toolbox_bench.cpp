// The osu! toolbox. Importing a picked 100 MB .osz (200 deflated difficulties beside a stored
// song and background) to the sorted difficulty list (goal: at most 300 ms), beside zlib's raw
// inflate of the same entries, and the peak memory that import lifts a fresh process by (goal:
// within the 256 MiB cap on the texts). Building the toolbox page's items in each state (goal:
// under 1 ms). Run by hand: build/bench/osu_toolbox_bench.

#include "PairedTiming.h"
#include "PeakMemory.h"

#include "fixtures/osu/OsuCharts.h"
#include "fixtures/osu/ZipBuilder.h"

#include "osu/data/BeatmapFile.h"
#include "osu/data/BeatmapHeader.h"
#include "osu/data/PickedBeatmaps.h"
#include "osu/ui/toolbox/ToolboxItems.h"

#include "core/SecureRandom.h"
#include "core/text/Utf16.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

/// A difficulty of about 640 KB whose hit objects wander, so it deflates about as a real one.
std::string difficulty(int index)
{
    testing_support::ChartPlan plan
        = testing_support::maniaChart(index % 3 == 0 ? 7 : 4, std::string("D").append(std::to_string(index)), 0);
    plan.seed = static_cast<std::uint32_t>(index + 1);
    std::string text = testing_support::osuChart(plan);
    std::uint32_t state = plan.seed * 2654435761U;
    std::int64_t time = 1000;
    while (text.size() < 640'000) {
        state = state * 1664525U + 1013904223U;
        time += 20 + (state >> 27);
        text += std::to_string(32 + 64 * ((state >> 8) % 7)) + ",192," + std::to_string(time) + ",1,0,0:0:0:0:\r\n";
    }
    return text;
}

struct Set {
    fs::path path;
    /// The difficulties' deflated streams and their sizes, for zlib's side.
    std::vector<std::pair<core::Bytes, std::size_t>> deflated;
};

/// Raw deflate of `text`, as an archive holds it.
core::Bytes deflateRaw(const std::string& text)
{
    z_stream stream {};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    core::Bytes out(deflateBound(&stream, text.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

const Set& bigSet()
{
    static const Set set = [] {
        Set built;
        built.path = fs::temp_directory_path() / ("osu-toolbox-bench-" + std::to_string(::getpid()) + ".osz");
        testing_support::ZipBuilder zip;
        zip.add("audio.mp3", core::secureRandomBytes(60'000'000), false);
        zip.add("bg.jpg", core::secureRandomBytes(8'000'000), false);
        for (int i = 0; i < 200; ++i) {
            const std::string text = difficulty(i);
            zip.add("Artist - Title (mapper) [D" + std::to_string(i) + "].osu", core::bytesOf(text));
            built.deflated.emplace_back(deflateRaw(text), text.size());
        }
        const core::Bytes bytes = zip.build();
        std::ofstream(built.path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::atexit([] { fs::remove(bigSet().path); });
        return built;
    }();
    return set;
}

/// What the toolbox's import does with a picked file: read it, keep its osu!mania difficulties,
/// order them by key count, then text length.
std::vector<osu::BeatmapFile> importSet(const fs::path& path)
{
    std::vector<osu::BeatmapFile> files = osu::maniaOnly(osu::readPickedFile(path.string(), "set.osz"));
    std::vector<std::pair<std::size_t, std::size_t>> order;
    for (std::size_t i = 0; i < files.size(); ++i) {
        order.emplace_back(core::text::utf16Length(files[i].text), i);
    }
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const auto ka = files[a.second].header.keys;
        const auto kb = files[b.second].header.keys;
        return ka != kb ? ka < kb : a.first < b.first;
    });
    std::vector<osu::BeatmapFile> sorted;
    sorted.reserve(files.size());
    for (const auto& [length, index] : order) {
        sorted.push_back(std::move(files[index]));
    }
    return sorted;
}

void inflateAll(const Set& set)
{
    for (const auto& [deflated, size] : set.deflated) {
        std::string out(size, '\0');
        z_stream stream {};
        inflateInit2(&stream, -15);
        stream.next_in = const_cast<Bytef*>(deflated.data());
        stream.avail_in = static_cast<uInt>(deflated.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        benchmark::DoNotOptimize(out.data());
    }
}

void importLargeSet(benchmark::State& state)
{
    const Set& set = bigSet();
    state.counters["archive_MB"] = static_cast<double>(fs::file_size(set.path)) / 1e6;
    bench_support::PairedTiming timing(state);
    std::size_t kept = 0;
    for (auto _ : state) {
        timing.app([&] { kept = importSet(set.path).size(); });
        timing.baseline([&] { inflateAll(set); });
    }
    state.counters["difficulties"] = static_cast<double>(kept);
    if (const std::optional<double> growth = bench_support::peakGrowthMiB("import")) {
        state.counters["peak_growth_MiB"] = *growth;
    }
}
BENCHMARK(importLargeSet)->Unit(benchmark::kMillisecond)->Iterations(5);

const std::map<std::string, bench_support::PeakCase> kPeakCases {
    { "import",
        [] {
            const fs::path path = bigSet().path;
            return std::function<void()>([path] { benchmark::DoNotOptimize(importSet(path)); });
        } },
};

void buildItems(benchmark::State& state)
{
    static const std::vector<osu::BeatmapFile> files = [] {
        std::vector<osu::BeatmapFile> list;
        for (int i = 0; i < 200; ++i) {
            const std::string text = testing_support::osuChart(
                testing_support::maniaChart(4 + i % 4, std::string("D").append(std::to_string(i)), 4));
            list.push_back({ "name", text, *osu::parseBeatmapHeader(text) });
        }
        return list;
    }();
    osu::ui::ToolboxState toolbox;
    toolbox.siteHost = "osu.ppy.sh";
    switch (state.range(0)) {
    case 1:
        toolbox.stage = osu::engine::ToolStage::Downloading;
        break;
    case 2:
        toolbox.error = "该文件没有 osu!mania 难度";
        toolbox.canRetry = true;
        break;
    case 3:
        toolbox.difficulties = files;
        toolbox.sourceLabel = "set.osz";
        toolbox.selected = 3;
        toolbox.hasResult = true;
        toolbox.options = { "Azusa", 1.5, "HR", "IN", "0.72.3" };
        break;
    default:
        break;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(osu::ui::toolboxItems(toolbox));
    }
}
// 0 intro, 1 downloading, 2 error, 3 a set of 200 with a result.
BENCHMARK(buildItems)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    bench_support::runPeakCaseIfAsked(argc, argv, kPeakCases);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
