// The osu! room's page builders and its entry: every builder of a route or tab under 1 ms, and
// the room's first frame, from the controller made at the cover's midpoint to the frame drawn, within
// 100 ms, without network.
#include "osu/ui/OsuRoomHarness.h"

#include "osu/ui/about/OsuAboutSources.h"
#include "osu/ui/mine/OsuMineItems.h"
#include "osu/ui/root/OsuRoomPageItems.h"
#include "osu/ui/root/OsuRoutes.h"
#include "osu/ui/tools/OsuToolItems.h"

#include "account/ui/personal/AboutItems.h"
#include "djmax/data/BundledText.h"
#include "ui/design/Palette.h"
#include "ui/design/harness/OffscreenScene.h"
#include "ui/platform/ShippedComponents.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QtQml/qqmlextensionplugin.h>

#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(Scorvane_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_RoomPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Djmax_ChromePlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_RoomPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_MinePlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_ToolsPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Account_SignInPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Account_PersonalPlugin)

namespace {

using osu::ui::testing::OsuRoomHarness;

// The room's own pages of every route and tab, for a guest and a signed-in player.
void roomPagesOfEveryPlace(benchmark::State& state)
{
    std::vector<osu::ui::RoomPageInput> inputs;
    for (const bool guest : { true, false }) {
        for (int tab = 0; tab < 4; ++tab) {
            inputs.push_back({ "home", tab, guest, false, std::string("公告：暂时无法连接") });
        }
        for (const std::string_view route : osu::ui::routes::subRoutes()) {
            inputs.push_back({ std::string(route), 0, guest, false, std::nullopt });
        }
    }
    for (auto _ : state) {
        for (const osu::ui::RoomPageInput& input : inputs) {
            benchmark::DoNotOptimize(osu::ui::roomPageItems(input));
        }
    }
    state.counters["pages"] = static_cast<double>(inputs.size());
    state.counters["per page"] = benchmark::Counter(static_cast<double>(inputs.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(roomPagesOfEveryPlace)->Unit(benchmark::kMicrosecond);

void minePage(benchmark::State& state)
{
    const osu::ui::MineInput input { false, "DJMAX 玩家", "123456789", std::string("peppy") };
    for (auto _ : state) {
        benchmark::DoNotOptimize(osu::ui::mineItems(input));
    }
}
BENCHMARK(minePage)->Unit(benchmark::kMicrosecond);

void toolsPage(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(osu::ui::osuToolItems());
    }
}
BENCHMARK(toolsPage)->Unit(benchmark::kMicrosecond);

void aboutPage(benchmark::State& state)
{
    account::ui::personal::AboutInput input;
    input.roomSources = true;
    input.sources = osu::ui::osuAboutSources(
        [](std::string_view path) { return djmax::bundledText(OsuRoomHarness::resources(), path); },
        osu::ui::OsuSourceSites {
            "https://osu.ppy.sh/docs/index.html", "https://veyra.invalid", "https://api.nerinyan.moe" })
                        .panels;
    for (auto _ : state) {
        benchmark::DoNotOptimize(account::ui::personal::aboutItems(input));
    }
}
BENCHMARK(aboutPage)->Unit(benchmark::kMicrosecond);

// In the app the window has drawn the DJMAX room's text long before the cover's midpoint; draw one
// line first so the process's first scene-graph start and font loading are not counted against the room.
void warmTheSceneGraph()
{
    static const bool warmed = [] {
        design::testing::OffscreenScene scene;
        const bool loaded = scene.load(
            "import QtQuick\nItem { Text { text: \"DJMAX 成绩\" } }", design::testing::SceneTheme {}, QSize(1100, 760));
        benchmark::DoNotOptimize(scene.render());
        return loaded;
    }();
    benchmark::DoNotOptimize(warmed);
}

// From the controller made (the cover's midpoint) to the room's first frame drawn, on a tab.
void enterTheRoom(benchmark::State& state)
{
    warmTheSceneGraph();
    const int section = 6 + static_cast<int>(state.range(0));
    double worst = 0;
    for (auto _ : state) {
        OsuRoomHarness harness;
        QElapsedTimer clock;
        clock.start();
        osu::ui::OsuRoomController& room = harness.open(false, section);
        room.setResumed(true);
        design::testing::OffscreenScene scene;
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testRoom"), &room);
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(true, "gold", "");
        const bool loaded = scene.load(
            "import QtQuick\nimport Scorvane.Osu.Room\nOsuRoom { controller: testRoom }", theme, QSize(1100, 760));
        benchmark::DoNotOptimize(scene.render());
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000);
        worst = std::max(worst, ms);
        if (!loaded) {
            state.SkipWithError("the room did not load");
            break;
        }
    }
    state.counters["worst ms"] = worst;
}
BENCHMARK(enterTheRoom)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
