// The JSON data path against simdjson's own DOM parse of the same bytes, which is as fast as a
// strict reader of these documents gets, parsing them from its padded buffers without a copy:
// building the tree of the real song database (goal: at most 3x), and reading 12,000 player
// records with the app's record codec, straight from the parser (goal: at most 3x the DOM parse
// and at most 1.5x a plain on-demand decoder of the same records, on one thread and on eight)
// and from a tree. Encoding 12,000 records should take at most 5 ms. Run by hand:
// build/bench/json_bench; the song database comes from the shared data folder (see
// tests/support/SharedData.h) and is skipped when absent.

#include "PairedTiming.h"
#include "PlainOndemand.h"
#include "djmax/domain/PlayerJson.h"
#include "support/SharedData.h"

#include "core/json/Codec.h"
#include "core/json/FieldList.h"
#include "core/json/ObjectWriter.h"
#include "core/json/Parser.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using bench_support::PairedTiming;
using djmax::Record;
using namespace core::json;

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

// Replies carry members that no record reads; they make up the reply's real size.
void encodeReplyRecord(ObjectWriter& w, const Record& record)
{
    djmax::encodeRecord(w, record);
    w.field("name", "Kamui (Extended Mix) ～ 神威 ～");
    w.field("composer", "TANUKI & NieN feat. 某人");
    w.field("dlc", "RESPECT V");
}

const std::string& sampleReply()
{
    static const std::string reply = encodeList(sampleRecords(), encodeReplyRecord);
    return reply;
}

std::vector<Record> readRecordList(Cursor& in)
{
    return readList(in, djmax::readRecord);
}

std::vector<Record> decodeRecordList(const Value& tree)
{
    return readList(tree, djmax::decodeRecord);
}

const simdjson::padded_string& paddedReply()
{
    static const simdjson::padded_string padded(sampleReply());
    return padded;
}

void domParse(simdjson::dom::parser& parser, const simdjson::padded_string& text)
{
    simdjson::dom::element root;
    if (parser.parse(text).get(root)) {
        std::abort();
    }
    benchmark::DoNotOptimize(root);
}

void songDatabaseTree(benchmark::State& state)
{
    const std::optional<std::string> text = testing_support::sharedDataFile("varchive-songs.json");
    if (!text) {
        state.SkipWithError("varchive-songs.json is not in the shared data folder");
        return;
    }
    const simdjson::padded_string padded(*text);
    simdjson::dom::parser dom;
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([&] { benchmark::DoNotOptimize(parse(*text)); });
        timing.baseline([&] { domParse(dom, padded); });
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text->size()));
}
BENCHMARK(songDatabaseTree)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

void recordsReplyTree(benchmark::State& state)
{
    const std::string& reply = sampleReply();
    simdjson::dom::parser dom;
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([&] { benchmark::DoNotOptimize(parse(reply)); });
        timing.baseline([&] { domParse(dom, paddedReply()); });
    }
    state.counters["bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(recordsReplyTree)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

/// The app's direct read against the DOM parse ("ratio") and a plain on-demand decoder of the same
/// records ("ondemandRatio"), checked once to give the same records.
void readRecordsDirect(benchmark::State& state)
{
    const std::string& reply = sampleReply();
    simdjson::dom::parser dom;
    simdjson::ondemand::parser ondemand;
    if (readDirect(reply, readRecordList, decodeRecordList)
        != bench_support::plainOndemandRecords(ondemand, paddedReply())) {
        state.SkipWithError("the plain on-demand decoder gives other records");
        return;
    }
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([&] { benchmark::DoNotOptimize(readDirect(reply, readRecordList, decodeRecordList)); });
        timing.baseline([&] { domParse(dom, paddedReply()); });
        timing.baseline("ondemand",
            [&] { benchmark::DoNotOptimize(bench_support::plainOndemandRecords(ondemand, paddedReply())); });
    }
}
BENCHMARK(readRecordsDirect)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3)->Threads(1)->Threads(8)->UseRealTime();

void decodeRecordsFromTree(benchmark::State& state)
{
    const std::string& reply = sampleReply();
    simdjson::dom::parser dom;
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([&] { benchmark::DoNotOptimize(decode(reply, decodeRecordList)); });
        timing.baseline([&] { domParse(dom, paddedReply()); });
    }
}
BENCHMARK(decodeRecordsFromTree)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

// The stores read many small documents one after the other.
void smallDocumentTrees(benchmark::State& state)
{
    std::vector<std::string> documents;
    std::vector<simdjson::padded_string> padded;
    for (const Record& record : sampleRecords()) {
        documents.push_back(encode(record, djmax::encodeRecord));
        padded.emplace_back(documents.back());
    }
    simdjson::dom::parser dom;
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([&] {
            for (const std::string& document : documents) {
                benchmark::DoNotOptimize(parse(document));
            }
        });
        timing.baseline([&] {
            for (const simdjson::padded_string& document : padded) {
                domParse(dom, document);
            }
        });
    }
    state.counters["documents"] = static_cast<double>(documents.size());
}
BENCHMARK(smallDocumentTrees)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

void encodeRecords(benchmark::State& state)
{
    const std::vector<Record> records = sampleRecords();
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeList(records, djmax::encodeRecord));
    }
}
BENCHMARK(encodeRecords)->Unit(benchmark::kMillisecond);

} // namespace
