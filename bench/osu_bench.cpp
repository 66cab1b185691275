// The osu! readers against what their libraries do alone. Goals: listing an archive whose central
// directory is 8,388,608 bytes in at most 50 ms with exactly two reads; reading, decoding and
// parsing 200 deflated 64 KiB .osu entries in at most 200 ms, beside zlib inflating them; one
// 16 MiB entry in at most 100 ms while holding about one entry; decodeBeatmapText of 16 MiB in at
// most 40 ms, beside simdjson's UTF-8 check; parseBeatmapHeader as fast over 16 MiB of
// [HitObjects] as over 16 KiB; and 100 history entries with 400-sample graphs encoded and written
// atomically in at most 30 ms, read and decoded in at most 30 ms, beside a simdjson DOM parse.
// Run by hand: build/bench/osu_bench.

#include "PairedTiming.h"

#include "fixtures/osu/OsuCharts.h"
#include "fixtures/osu/ZipBuilder.h"

#include "osu/engine/HistoryJson.h"

#include "osu/data/BeatmapHeader.h"
#include "osu/data/BeatmapText.h"
#include "osu/data/FileHistoryStorage.h"
#include "osu/data/MemoryByteSource.h"
#include "osu/data/ZipReader.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <zlib.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

namespace {

/// The bytes held by operator new right now, and the most held since the last reset.
std::atomic<std::int64_t> liveBytes { 0 };
std::atomic<std::int64_t> peakBytes { 0 };

} // namespace

// Counted so that a benchmark can say how much a read holds at most.
void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const std::int64_t live = liveBytes += static_cast<std::int64_t>(malloc_usable_size(block));
    std::int64_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) { }
    return block;
}

void operator delete(void* block) noexcept
{
    if (block != nullptr) {
        liveBytes -= static_cast<std::int64_t>(malloc_usable_size(block));
        std::free(block);
    }
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace {

using bench_support::PairedTiming;

/// A source that counts its reads.
class CountingSource final : public osu::ByteSource {
public:
    explicit CountingSource(core::Bytes bytes)
        : inner_(std::move(bytes))
    {
    }
    [[nodiscard]] std::int64_t size() const override { return inner_.size(); }
    [[nodiscard]] core::Bytes read(std::int64_t offset, std::int32_t length) const override
    {
        ++reads;
        return inner_.read(offset, length);
    }
    mutable std::atomic<int> reads { 0 };

private:
    osu::MemoryByteSource inner_;
};

/// A chart padded with hit objects to `size` bytes.
std::string chartOfSize(std::size_t size, std::int32_t keys = 7)
{
    std::string text = testing_support::osuChart(testing_support::maniaChart(keys, "Bench", 50));
    const std::string object = "64,192,123456,1,0,0:0:0:0:\r\n";
    while (text.size() + object.size() <= size) {
        text += object;
    }
    text.resize(size, '\n');
    return text;
}

core::Bytes bytesOf(const std::string& text)
{
    const core::ByteView view = core::bytesOf(text);
    return core::Bytes(view.begin(), view.end());
}

/// zlib alone: one raw inflate call into an array of the final size.
core::Bytes inflateRaw(const core::Bytes& compressed, std::size_t size)
{
    core::Bytes out(size);
    z_stream stream {};
    inflateInit2(&stream, -15);
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return out;
}

void listLargestDirectory(benchmark::State& state)
{
    // One entry whose record is followed by filler up to the largest directory allowed.
    testing_support::ZipBuilder builder;
    builder.add("a.osu", bytesOf("osu file format v14"), false);
    testing_support::ZipLayout layout;
    layout.directoryTrailer = core::Bytes(osu::kMaxZipDirectoryBytes - 46 - 5, 0);
    const CountingSource source(builder.build(layout));
    for (auto _ : state) {
        source.reads = 0;
        benchmark::DoNotOptimize(osu::readZipEntries(source, false));
    }
    state.counters["reads"] = source.reads.load();
}
BENCHMARK(listLargestDirectory)->Unit(benchmark::kMillisecond);

void readTwoHundredEntries(benchmark::State& state)
{
    testing_support::ZipBuilder builder;
    for (int i = 0; i < 200; ++i) {
        builder.add("chart-" + std::to_string(i) + ".osu", bytesOf(chartOfSize(65'536, 4 + i % 4)));
    }
    const osu::MemoryByteSource source(builder.build());
    const std::vector<osu::ZipEntry> entries = *osu::readZipEntries(source, false);
    std::vector<core::Bytes> compressed;
    for (const osu::ZipEntry& entry : entries) {
        // The data begins after the 30-byte local header and the name.
        compressed.push_back(source.read(entry.localHeaderOffset + 30 + static_cast<std::int64_t>(entry.name.size()),
            static_cast<std::int32_t>(entry.compressedSize)));
    }
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([&] {
            for (const osu::ZipEntry& entry : entries) {
                const std::optional<std::string> text = osu::decodeBeatmapText(*osu::readZipEntry(source, entry));
                benchmark::DoNotOptimize(osu::parseBeatmapHeader(*text));
            }
        });
        timing.baseline([&] {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                benchmark::DoNotOptimize(inflateRaw(compressed[i], static_cast<std::size_t>(entries[i].size)));
            }
        });
    }
}
BENCHMARK(readTwoHundredEntries)->Unit(benchmark::kMillisecond);

void readLargestEntry(benchmark::State& state)
{
    const std::string chart = chartOfSize(osu::kMaxBeatmapBytes);
    const osu::MemoryByteSource source(testing_support::ZipBuilder().add("big.osu", bytesOf(chart)).build());
    const osu::ZipEntry entry = osu::readZipEntries(source, true)->front();
    double held = 0;
    for (auto _ : state) {
        const std::int64_t before = liveBytes.load();
        peakBytes = before;
        benchmark::DoNotOptimize(osu::readZipEntry(source, entry));
        held = std::max(held, static_cast<double>(peakBytes.load() - before));
    }
    // The most one read held, in entries of 16 MiB: the output and the compressed bytes.
    state.counters["peakEntries"] = held / static_cast<double>(osu::kMaxBeatmapBytes);
}
BENCHMARK(readLargestEntry)->Unit(benchmark::kMillisecond);

void decodeLargestText(benchmark::State& state)
{
    const core::Bytes bytes = bytesOf("\xEF\xBB\xBF" + chartOfSize(osu::kMaxBeatmapBytes - 3));
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([&] { benchmark::DoNotOptimize(osu::decodeBeatmapText(bytes)); });
        timing.baseline([&] {
            benchmark::DoNotOptimize(
                simdjson::validate_utf8(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        });
    }
}
BENCHMARK(decodeLargestText)->Unit(benchmark::kMillisecond);

void headerOfLargeAndSmallCharts(benchmark::State& state)
{
    const std::string large = chartOfSize(osu::kMaxBeatmapBytes);
    const std::string small = chartOfSize(16'384);
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([&] { benchmark::DoNotOptimize(osu::parseBeatmapHeader(large)); });
        timing.baseline([&] { benchmark::DoNotOptimize(osu::parseBeatmapHeader(small)); });
    }
}
BENCHMARK(headerOfLargeAndSmallCharts)->Unit(benchmark::kMicrosecond);

std::vector<osu::engine::HistoryEntry> fullHistory()
{
    std::vector<osu::engine::HistoryEntry> entries;
    for (int i = 0; i < 100; ++i) {
        osu::engine::HistoryEntry entry;
        entry.savedAt = 1'704'067'200'000 + i;
        entry.source = "bid " + std::to_string(4'094'064 + i);
        entry.options.speedRate = 1.0 + (i % 10) * 0.05;
        osu::engine::Analysis& result = entry.result;
        result.engine = "analyser 1.0";
        result.meta = osu::engine::BeatmapMeta { "Artist", "アーティスト", "Title " + std::to_string(i), "題名",
            "7K Hard", "mapper", 4'094'064 + i, 1'871, 7, 8.5, 0.31 };
        result.star = 4.0 + i * 0.01;
        result.diffLines = { "Reform 3", "mid" };
        result.modeTags = { { "RC", 62.5 }, { "LN", 37.5 } };
        result.patterns = { { "Jumpstream", 0.41, 180, { { "light", 0.7 }, { "dense", 0.3 } } } };
        result.etterna = osu::engine::EtternaResult { "0.72.3", std::nullopt, false, 24.17,
            { { "Stream", 22.1 }, { "Jumpstream", 24.6 }, { "Handstream", 21.2 } }, std::nullopt, false };
        osu::engine::DifficultyGraph graph;
        for (int s = 0; s < 400; ++s) {
            graph.values.push_back(3.0 + (s * 37 % 101) / 17.0);
        }
        graph.min = 3.0;
        graph.max = 8.9;
        graph.durationMs = 182'345.5;
        result.graph = graph;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::filesystem::path scratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "scorvane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    return pattern;
}

void writeHistory(benchmark::State& state)
{
    const std::filesystem::path folder = scratchFolder();
    osu::FileHistoryStorage storage(folder.string());
    const std::vector<osu::engine::HistoryEntry> entries = fullHistory();
    for (auto _ : state) {
        storage.write(osu::engine::encodeHistory(entries));
    }
    state.counters["bytes"] = static_cast<double>(storage.read()->size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(writeHistory)->Unit(benchmark::kMillisecond);

void readHistory(benchmark::State& state)
{
    const std::filesystem::path folder = scratchFolder();
    osu::FileHistoryStorage storage(folder.string());
    storage.write(osu::engine::encodeHistory(fullHistory()));
    simdjson::dom::parser parser;
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([&] { benchmark::DoNotOptimize(osu::engine::decodeHistory(*storage.read())); });
        timing.baseline([&] {
            const std::string text = *storage.read();
            benchmark::DoNotOptimize(parser.parse(text));
        });
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(readHistory)->Unit(benchmark::kMillisecond);

} // namespace
