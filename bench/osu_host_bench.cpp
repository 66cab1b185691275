// The desktop analysis engine's own work for one analysis of a 16 MiB beatmap (goal: at most
// 150 ms, none of it on Main beyond parsing the reply): writing the call text and converting it
// for the web engine, on the worker; reading a full reply (graph of 400 samples) into a tree on
// Main and decoding it into an analysis on the worker. Beside it, the copies that any host has to
// make of that text. Run by hand: build/bench/osu_host_bench.

#include "PairedTiming.h"

#include "fixtures/osu/OsuCharts.h"

#include "osu/engine/desktop/AnalyserHost.h"

#include "osu/engine/AnalysisJson.h"

#include "core/json/Codec.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

using bench_support::PairedTiming;

std::string largeChart()
{
    std::string text = testing_support::osuChart(testing_support::maniaChart(7, "Bench", 50));
    const std::string object = "64,192,123456,1,0,0:0:0:0:\r\n";
    while (text.size() + object.size() <= 16'777'216) {
        text += object;
    }
    return text;
}

QString replyMessage()
{
    osu::engine::Analysis analysis;
    analysis.engine = "analyser 1.0";
    analysis.meta.title = "Bench";
    analysis.meta.keys = 7;
    analysis.star = 4.56;
    analysis.patterns = { { "Jumpstream", 0.41, 180, { { "light", 0.7 } } } };
    osu::engine::DifficultyGraph graph;
    for (int s = 0; s < 400; ++s) {
        graph.values.push_back(3.0 + (s * 37 % 101) / 17.0);
    }
    analysis.graph = graph;
    const std::string result = core::json::encode(analysis, osu::engine::encodeAnalysis);
    return QString::fromStdString(R"({"id":"AD9AE880-DA33-411D-8F11-143F8C886064","ok":true,"result":)" + result + "}");
}

void hostOverhead(benchmark::State& state)
{
    const std::string chart = largeChart();
    const QString reply = replyMessage();
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.app([&] {
            benchmark::DoNotOptimize(
                osu::engine::analysisCallScript("AD9AE880-DA33-411D-8F11-143F8C886064", chart, {}));
            const QByteArray text = reply.toUtf8();
            const std::optional<osu::engine::EngineReply> read = osu::engine::readEngineMessage(
                std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
            benchmark::DoNotOptimize(osu::engine::decodeAnalysis(*read->result));
        });
        timing.baseline([&] {
            std::string copy = chart;
            benchmark::DoNotOptimize(QString::fromUtf8(copy.data(), static_cast<qsizetype>(copy.size())));
        });
    }
}
BENCHMARK(hostOverhead)->Unit(benchmark::kMillisecond);

} // namespace
