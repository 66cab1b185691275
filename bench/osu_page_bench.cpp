// The shipped analysis page driven offscreen through the desktop host, as the toolbox drives it:
// the wall time of one analysis, host included, per algorithm, beside rosu-pp-js's star rating
// alone on the same chart under node ("rosuMs", "rosuRatio"; a page-internal time "pageMs").
// Aims: a warm 5,000-note 4K chart ≤ 100 ms per algorithm; 4K and 7K charts of 3,000 to 10,000
// notes ≤ 1.5 s; 50,000 notes ≤ 15 s; a 16 MiB chart well inside 90 s; rate 0.01 within ±20 %
// of rate 1.0; a cold page's first answer ("ready" included) ≤ 2 s.
// Run by hand: build/bench/osu_page_bench (--benchmark_filter=warm5000 and so on).

#include "fixtures/osu/ManiaCharts.h"

#include "osu/engine/desktop/DesktopWebAnalyser.h"

#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using osu::engine::Analysis;
using osu::engine::AnalysisOptions;
using osu::engine::DesktopWebAnalyser;
using testing_support::ManiaPlan;
using testing_support::ManiaShape;

/// One analysis on an I/O worker while this (Main) thread runs the Qt loop.
Analysis analyse(DesktopWebAnalyser& analyser, const std::string& text, const AnalysisOptions& options)
{
    struct Outcome {
        std::atomic<bool> done = false;
        Analysis analysis;
        std::string failure;
    };
    const auto outcome = std::make_shared<Outcome>();
    core::Scope scope([](std::exception_ptr) {});
    scope.launch(core::Dispatchers::io(), [&analyser, &text, &options, outcome] {
        try {
            outcome->analysis = analyser.analyze(text, options);
        } catch (const std::exception& error) {
            outcome->failure = error.what();
        }
        outcome->done = true;
    });
    while (!outcome->done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    scope.cancel();
    if (!outcome->failure.empty()) {
        throw std::runtime_error(outcome->failure);
    }
    return outcome->analysis;
}

/// The page every warm case shares; made and dropped by main() while the application runs.
DesktopWebAnalyser* warm = nullptr;

DesktopWebAnalyser& warmAnalyser()
{
    return *warm;
}

std::string chart(std::int32_t keys, std::int32_t rows, std::uint32_t seed, ManiaShape shape = ManiaShape::Jumpstream)
{
    ManiaPlan plan;
    plan.keys = keys;
    plan.rows = rows;
    plan.bpm = 200;
    plan.shape = shape;
    plan.holdEvery = 6;
    plan.seed = seed;
    return testing_support::maniaChartText(plan);
}

/// rosu-pp-js's own time for one star rating of `text` at `rate` under node, warm.
double rosuMillis(const std::string& text, double rate)
{
    static std::map<std::pair<std::size_t, double>, double> known;
    const auto key = std::make_pair(std::hash<std::string>()(text), rate);
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("chart.osu"));
    std::ofstream(file.toStdString(), std::ios::binary) << text;
    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ROSU_PP_JS"), QStringLiteral(OSU_ROSU_PP_JS));
    node.setProcessEnvironment(environment);
    node.start(QStringLiteral(OSU_NODE), { QStringLiteral(OSU_ROSU_TIMING), file, QString::number(rate, 'g', 17) });
    node.waitForFinished(600'000);
    const double millis = node.readAllStandardOutput().trimmed().toDouble();
    known.emplace(key, millis);
    return millis;
}

/// Analyses a chart of `keys`/`rows` with algorithm `range(2)` at `rate`; two charts of the same
/// shape take turns, so the page's memory of its last chart never answers.
void run(benchmark::State& state, std::int32_t keys, std::int32_t rows, double rate,
    ManiaShape shape = ManiaShape::Jumpstream)
{
    const std::string charts[2] = { chart(keys, rows, 1, shape), chart(keys, rows, 2, shape) };
    AnalysisOptions options;
    options.algorithm = std::string(osu::engine::kAnalysisAlgorithms.at(static_cast<std::size_t>(state.range(0))));
    options.speedRate = rate;
    DesktopWebAnalyser& analyser = warmAnalyser();
    benchmark::DoNotOptimize(analyse(analyser, charts[1], options));
    std::int64_t pageMillis = 0;
    double wallMillis = 0;
    std::size_t turn = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const Analysis result = analyse(analyser, charts[turn++ % 2], options);
        wallMillis += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        pageMillis += result.elapsedMs;
        benchmark::DoNotOptimize(result);
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double rosu = rosuMillis(charts[0], rate);
    state.counters["pageMs"] = static_cast<double>(pageMillis) / iterations;
    state.counters["rosuMs"] = rosu;
    if (rosu > 0) {
        state.counters["rosuRatio"] = wallMillis / iterations / rosu;
    }
    state.SetLabel(options.algorithm);
}

// Jumpstream rows hold 1.5 notes on average: 3,334 rows make 5,000 notes.
void warm5000(benchmark::State& state)
{
    run(state, 4, 3334, 1.0);
}
void k4n3000(benchmark::State& state)
{
    run(state, 4, 2000, 1.0);
}
void k4n10000(benchmark::State& state)
{
    run(state, 4, 6667, 1.0);
}
void k7n3000(benchmark::State& state)
{
    run(state, 7, 2000, 1.0, ManiaShape::Handstream);
}
void k7n10000(benchmark::State& state)
{
    run(state, 7, 6667, 1.0, ManiaShape::Handstream);
}
void n50000(benchmark::State& state)
{
    run(state, 7, 33334, 1.0);
}
void rate1(benchmark::State& state)
{
    run(state, 4, 6667, 1.0);
}
void rate001(benchmark::State& state)
{
    run(state, 4, 6667, 0.01);
}

constexpr int kAlgorithms = static_cast<int>(osu::engine::kAnalysisAlgorithms.size());

BENCHMARK(warm5000)->DenseRange(0, kAlgorithms - 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(k4n3000)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(k4n10000)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(k7n3000)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(k7n10000)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(n50000)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(rate1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(rate001)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A chart of 16 MiB (about 560,000 notes), once.
void mib16(benchmark::State& state)
{
    std::int32_t rows = 370'000;
    std::string text = chart(4, rows, 3);
    while (text.size() < 16'777'216 - 64) {
        rows += static_cast<std::int32_t>((16'777'216 - text.size()) / 45) + 1;
        text = chart(4, rows, 3);
    }
    while (text.size() > 16'777'216) {
        rows -= 200;
        text = chart(4, rows, 3);
    }
    AnalysisOptions options;
    std::int64_t pageMillis = 0;
    for (auto _ : state) {
        const Analysis result = analyse(warmAnalyser(), text, options);
        pageMillis += result.elapsedMs;
    }
    state.counters["pageMs"] = static_cast<double>(pageMillis) / static_cast<double>(state.iterations());
    state.counters["rosuMs"] = rosuMillis(text, 1.0);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(mib16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// A new page: built, loaded, "ready", and its first answer (a one-note chart).
void coldReady(benchmark::State& state)
{
    const std::string one = testing_support::oneNoteChartText();
    for (auto _ : state) {
        DesktopWebAnalyser analyser;
        benchmark::DoNotOptimize(analyse(analyser, one, {}));
        state.PauseTiming();
        // The page's Qt half goes on Main.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(coldReady)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    DesktopWebAnalyser::registerScheme();
    QtWebEngineQuick::initialize();
    QGuiApplication application(argc, argv);
    core::QtMainDispatcher main;
    const core::ScopedMainDispatcher installed(main);
    benchmark::Initialize(&argc, argv);
    {
        DesktopWebAnalyser shared;
        warm = &shared;
        benchmark::RunSpecifiedBenchmarks();
        warm = nullptr;
    }
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    benchmark::Shutdown();
    return 0;
}
