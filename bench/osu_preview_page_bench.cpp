// The shipped preview page in its real view offscreen, driven through the real host, timed by the
// page's own frame counter (window.qzFrameStats) where it draws:
// - a 7K chart of 10,000 notes at falling speed 40, playing: the time one frame takes to draw
//   (goal: under 8 ms, mean and p95), beside the same chart at speed 20;
// - a 20 MB set from the page's start to its "loaded" (goal: under 1 s);
// - a window change's "snapshot" to the picture handed back (goal: within the 150 ms window).
// Run by hand: build/bench/osu_preview_page_bench.

#include "osu/preview/desktop/PreviewWebScene.h"

#include "fixtures/osu/OsuCharts.h"
#include "fixtures/osu/PreviewSets.h"
#include "fixtures/osu/ZipBuilder.h"

#include "osu/preview/NativeMusicPlayer.h"
#include "osu/preview/PreviewFiles.h"
#include "osu/preview/PreviewState.h"

#include "fixtures/osu/FakePreviewStorage.h"
#include "support/ScopedDataHome.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "ui/web/LateWebEngine.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QVariantMap>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using osu::preview::DesktopPreviewPage;
using osu::preview::PreviewState;

void write(const fs::path& path, core::ByteView bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// The application, Main and the page's view for the whole run.
struct Stage {
    Stage()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // As in the app: the web engine comes late, with the page's view.
        ui::web::prepareLateWebEngine();
        qputenv("QML_IMPORT_PATH", SCORVANE_LATE_QML_DIR);
        app = std::make_unique<QGuiApplication>(argc, argv);
        installed = std::make_unique<core::ScopedMainDispatcher>(main);
        scene = std::make_unique<osu::preview::testing::PreviewWebScene>(QSize(960, 540));
    }

    /// A new generation of the page for `state`, shown; true once it reports loaded.
    bool start(PreviewState& state)
    {
        page.reset();
        page = std::make_unique<DesktopPreviewPage>(state,
            DesktopPreviewPage::Environment { osu::preview::PreviewAudio::Environment { core::systemClock(),
                std::make_shared<osu::preview::NativeMusicPlayers>(std::make_shared<osu::preview::NullAudioOutput>()),
                osu::preview::previewAudioDirectory(), [](std::exception_ptr) {} } });
        return scene->show(*page)
            && testing_support::pumpUntil([&] { return state.loaded().value(); }, std::chrono::seconds(30));
    }

    int argc = 1;
    char name[24] = "osu_preview_page_bench";
    char* argv[2] = { name, nullptr };
    std::unique_ptr<QGuiApplication> app;
    core::QtMainDispatcher main;
    std::unique_ptr<core::ScopedMainDispatcher> installed;
    testing_support::ScopedDataHome home;
    testing_support::TempDir root;
    std::unique_ptr<osu::preview::testing::PreviewWebScene> scene;
    std::unique_ptr<DesktopPreviewPage> page;
};

Stage& stage()
{
    static Stage* const made = new Stage();
    return *made;
}

std::unique_ptr<PreviewState> newState()
{
    return std::make_unique<PreviewState>(PreviewState::Environment {
        std::make_shared<testing_support::FakePreviewStorage>(), {}, {}, core::systemClock(), {} });
}

/// The dense 7K chart with its music, as a set on disk.
fs::path denseSet()
{
    const fs::path path = stage().root / "dense.osz";
    if (!fs::exists(path)) {
        testing_support::ChartPlan plan = testing_support::maniaChart(7, "Dense", 10'000);
        std::string text = testing_support::osuChart(plan);
        testing_support::ZipBuilder zip;
        zip.add("dense.osu", core::bytesOf(text));
        zip.add("audio.wav", testing_support::toneWav(4.0));
        write(path, zip.build());
    }
    return path;
}

void maniaFrame(benchmark::State& bench)
{
    Stage& s = stage();
    const std::unique_ptr<PreviewState> state = newState();
    state->applyDocument({ "dense", denseSet().string() }, false, std::nullopt);
    if (!s.start(*state)) {
        bench.SkipWithError("the page did not load");
        return;
    }
    state->changeScrollSpeed(static_cast<std::int32_t>(bench.range(0)));
    state->send("toggle");
    QVariantMap stats;
    for (auto _ : bench) {
        s.scene->run(QStringLiteral("window.qzFrameStats(true)"));
        // Two seconds of playing: the page draws every frame the view asks for.
        QElapsedTimer clock;
        clock.start();
        static_cast<void>(testing_support::pumpUntil([&] { return clock.elapsed() >= 2000; }, std::chrono::seconds(5)));
        stats = s.scene->run(QStringLiteral("window.qzFrameStats(false)")).toMap();
    }
    bench.counters["frames"] = stats.value(QStringLiteral("frames")).toDouble();
    bench.counters["meanMs"] = stats.value(QStringLiteral("mean")).toDouble();
    bench.counters["p95Ms"] = stats.value(QStringLiteral("p95")).toDouble();
    bench.counters["maxMs"] = stats.value(QStringLiteral("max")).toDouble();
    s.page->release();
}
BENCHMARK(maniaFrame)->Arg(40)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void setLoad(benchmark::State& bench)
{
    Stage& s = stage();
    const fs::path path = s.root / "large.osz";
    write(path, testing_support::previewSetOfSize(20'000'000));
    double millis = 0;
    for (auto _ : bench) {
        const std::unique_ptr<PreviewState> state = newState();
        state->applyDocument({ "large", path.string() }, false, std::nullopt);
        QElapsedTimer clock;
        clock.start();
        if (!s.start(*state)) {
            bench.SkipWithError("the page did not load");
            return;
        }
        millis = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        s.page->release();
    }
    bench.counters["toLoadedMs"] = millis;
}
BENCHMARK(setLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void snapshotFrame(benchmark::State& bench)
{
    Stage& s = stage();
    const std::unique_ptr<PreviewState> state = newState();
    state->applyDocument({ "dense", denseSet().string() }, false, std::nullopt);
    if (!s.start(*state)) {
        bench.SkipWithError("the page did not load");
        return;
    }
    double worst = 0;
    double total = 0;
    int missed = 0;
    for (auto _ : bench) {
        bool ran = false;
        const osu::preview::PreviewSnapshot before = state->snapshot().value();
        QElapsedTimer clock;
        clock.start();
        state->changeWindow([&] { ran = true; });
        static_cast<void>(testing_support::pumpUntil([&] { return ran; }, std::chrono::seconds(2)));
        const double millis = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        missed += state->snapshot().value() == before ? 1 : 0;
        worst = std::max(worst, millis);
        total += millis;
    }
    bench.counters["meanMs"] = total / static_cast<double>(bench.iterations());
    bench.counters["worstMs"] = worst;
    bench.counters["missedPictures"] = missed;
    s.page->release();
}
BENCHMARK(snapshotFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
