// Decoding a large archive reply: 12,000 player records, about 4 MB of JSON, must stay well
// under 100 ms. Run by hand: build/bench/json_bench. The song database case reads the shared real
// data where the tests find it and is skipped without it. The parsing cases warm up first: a thread's first
// document also pays for the buffers the parser then keeps, and for the first touch of the
// memory its tree takes.

#include "core/json/Codec.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/json/Parser.h"
#include "support/SharedData.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace core::json;

struct Record {
    std::int32_t title;
    std::string pattern;
    std::int32_t level;
    double score;
    bool maxCombo;
    std::optional<double> djpower;
    std::optional<double> maxDjpower;
    std::optional<bool> newTab;
    std::optional<std::int32_t> floor;
    std::optional<std::string> floorName;
    std::optional<double> rating;
    std::optional<std::string> updatedAt;
};

Record decodeRecord(const Value& value)
{
    ObjectReader r(value, "Record");
    return Record { r.required<std::int32_t>("title"), r.required<std::string>("pattern"),
        r.required<std::int32_t>("level"), r.required<double>("score"), r.required<bool>("maxCombo"),
        r.nullable<double>("djpower"), r.nullable<double>("maxDjpower"), r.nullable<bool>("newTab"),
        r.nullable<std::int32_t>("floor"), r.nullable<std::string>("floorName"), r.nullable<double>("rating"),
        r.nullable<std::string>("updatedAt") };
}

void encodeRecord(ObjectWriter& w, const Record& record)
{
    w.field("title", record.title);
    w.field("pattern", record.pattern);
    w.field("level", record.level);
    w.field("score", record.score);
    w.field("maxCombo", record.maxCombo);
    w.field("djpower", record.djpower);
    w.field("maxDjpower", record.maxDjpower);
    w.field("newTab", record.newTab);
    w.field("floor", record.floor);
    w.field("floorName", record.floorName);
    w.field("rating", record.rating);
    w.field("updatedAt", record.updatedAt);
    // Replies carry members that no record reads; they make up the reply's real size.
    w.field("name", "Kamui (Extended Mix) ～ 神威 ～");
    w.field("composer", "TANUKI & NieN feat. 某人");
    w.field("dlc", "RESPECT V");
}

std::string digits(std::int32_t value)
{
    char text[12];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::vector<Record> sampleRecords()
{
    static const char* const patterns[] = { "NM", "HD", "MX", "SC" };
    std::vector<Record> records;
    records.reserve(12'000);
    for (std::int32_t i = 0; i < 12'000; ++i) {
        records.push_back(Record { i / 4, patterns[i % 4], 1 + i % 15, 90.0 + (i % 1000) / 100.0, i % 7 == 0,
            200.0 + i % 97 * 0.137, 240.0, i % 2 == 0, i % 15, "12." + digits(i % 10), 150.5 + i % 31,
            "2025-04-10T10:57:" + digits(10 + i % 50) + ".000Z" });
    }
    return records;
}

const std::string& sampleReply()
{
    static const std::string reply = encodeList(sampleRecords(), encodeRecord);
    return reply;
}

void BM_DecodeRecords(benchmark::State& state)
{
    const std::string& reply = sampleReply();
    for (auto _ : state) {
        std::vector<Record> records = decodeList(reply, decodeRecord);
        benchmark::DoNotOptimize(records.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
    state.counters["bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_DecodeRecords)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

void BM_ParseRecordsTree(benchmark::State& state)
{
    const std::string& reply = sampleReply();
    for (auto _ : state) {
        Value tree = parse(reply);
        benchmark::DoNotOptimize(tree.elements().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_ParseRecordsTree)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

// The stores read many small documents one after the other.
void BM_ParseSmallDocuments(benchmark::State& state)
{
    std::vector<std::string> documents;
    std::size_t bytes = 0;
    for (const Record& record : sampleRecords()) {
        documents.push_back(encode(record, encodeRecord));
        bytes += documents.back().size();
    }
    for (auto _ : state) {
        for (const std::string& document : documents) {
            Value tree = parse(document);
            benchmark::DoNotOptimize(tree.members().data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["documents"] = static_cast<double>(documents.size());
}
BENCHMARK(BM_ParseSmallDocuments)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

void BM_EncodeRecords(benchmark::State& state)
{
    const std::vector<Record> records = sampleRecords();
    for (auto _ : state) {
        std::string text = encodeList(records, encodeRecord);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_EncodeRecords)->Unit(benchmark::kMillisecond);

void BM_ParseSongDatabase(benchmark::State& state)
{
    const std::optional<std::string> songs = testing_support::sharedDataFile("varchive-songs.json");
    if (!songs) {
        state.SkipWithError(
            ("skipped: no varchive-songs.json in " + testing_support::sharedDataDirectory().string()).c_str());
        return;
    }
    const std::string& text = *songs;
    for (auto _ : state) {
        Value tree = parse(text);
        benchmark::DoNotOptimize(tree.elements().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSongDatabase)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

} // namespace
