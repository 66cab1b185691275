// The DJMAX room's controller driven with the fixture player (3000 records in 4B): what a tab switch,
// a key-mode change and a route change cost on Main, with every effect that follows them; a tab
// switch together with the new tab's page items built by the C++ its page uses; and the
// recommendation list and goal plan that the scores tab computes off Main.
#include "djmax/ui/context/RoomBackend.h"
#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/scores/RecommendationPlan.h"

#include "djmax/data/PowerGoals.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/library/LibraryPageController.h"
#include "djmax/ui/library/LibraryRoom.h"
#include "djmax/ui/library/LibraryRoomScreen.h"
#include "djmax/ui/library/LibraryState.h"
#include "djmax/ui/scores/ScoresRoom.h"
#include "djmax/ui/scores/ScoresRoomScreen.h"
#include "djmax/ui/scores/ScoresSession.h"
#include "djmax/ui/steam/SteamHomeItems.h"
#include "djmax/ui/steam/SteamRoom.h"
#include "djmax/ui/steam/SteamRoomScreen.h"
#include "djmax/ui/steam/SteamScreens.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/ManualLoop.h"
#include "support/TestClock.h"
#include "ui/design/KeyedListModel.h"
#include "ui/design/TransientMessages.h"
#include "ui/images/ImageLoaders.h"
#include "ui/platform/ExternalLinks.h"

#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>

namespace {

using testing_support::DjmaxFixture;

/// The fixture player's data, published by a backend that stores nothing.
class FixtureBackend final : public djmax::ui::RoomBackend {
public:
    FixtureBackend()
    {
        const DjmaxFixture& fixture = DjmaxFixture::shared();
        djmax::AppData data;
        data.initialized = true;
        data.catalog = djmax::Shared<djmax::Catalog>(fixture.catalog);
        for (const djmax::Snapshot& snapshot : fixture.snapshots) {
            data.snapshots.emplace(snapshot.scores.button, djmax::Shared<djmax::Snapshot>(snapshot));
        }
        data.events = fixture.events;
        data.radar = djmax::Shared<djmax::RadarData>(fixture.radar);
        data.preferences.userNo = DjmaxFixture::kUserNo;
        data.preferences.powerGoals.insertOrAssign(djmax::powerGoalKey(DjmaxFixture::kUserNo, 4), 9000.0);
        data_.set(std::move(data));
    }

    [[nodiscard]] const core::StateFlow<djmax::AppData>& data() const override { return data_; }
    [[nodiscard]] const core::EventFlow<std::string>& messages() const override { return messages_; }
    void storeMode(std::int32_t) override { }
    void storeLastGame(const std::string&) override { }
    void storeSteamRegion(const std::string&) override { }
    void storeGoal(std::int64_t, std::int32_t, std::optional<double>) override { }
    void storeBoardSort(bool, bool) override { }
    void storeB100Compact(bool) override { }
    void favorite(const djmax::Song&) override { }
    void storeRecentSearches(const std::string&) override { }
    void storeAnnounced(const std::string&) override { }
    void refresh(bool) override { }
    void shown(std::int32_t, const djmax::Recommendation&, bool) override { }
    void refreshForExport(std::int64_t, std::int32_t, bool) override { }
    [[nodiscard]] std::shared_ptr<djmax::SteamStore> steam() override { return nullptr; }

private:
    core::StateFlow<djmax::AppData> data_ { djmax::AppData {} };
    core::EventFlow<std::string> messages_ { 4 };
};

/// Links that open nothing.
class NoLinks final : public ui::ExternalLinks {
public:
    void open(const std::string&, std::function<void()>) override { }
    void openBrowser(const std::string&, std::function<void()>) override { }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }
};

// The library's contents are computed on the thread pool and handed back through the event loop, and
// the Steam screens' countdown is a timer of Qt's: both need the application's event loop.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "djmax_room_bench";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

/// The room with the library, scores and Steam screens, as the app places them, over the fixture.
struct Room {
    Room()
    {
        controller.activity()->setResumed(true);
        loop.runUntilIdle();
    }

    QCoreApplication& app = application();
    testing_support::TestClock clock { DjmaxFixture::kNow };
    testing_support::ManualLoop loop { clock };
    core::ScopedMainDispatcher installed { loop };
    design::TransientMessages messages;
    NoLinks links;
    images::ImageLoaders images { [] { return std::shared_ptr<images::ImageLoader>(); } };
    core::Scope scope { [](std::exception_ptr) {}, clock };
    djmax::ui::DjmaxRoomController controller { djmax::ui::DjmaxRoomController::Services {
                                                    std::make_shared<FixtureBackend>(), loop, clock, scope, messages,
                                                    links, images, {} },
        djmax::ui::DjmaxScreens { std::make_shared<djmax::ui::LibraryRoomScreen>(),
            std::make_shared<djmax::ui::ScoresRoomScreen>(), std::make_shared<djmax::ui::SteamRoomScreen>() },
        djmax::ui::DjmaxRoomController::Options { "bench", { "djmax" }, false } };

    [[nodiscard]] djmax::ui::LibraryState& library() const
    {
        return *qobject_cast<djmax::ui::LibraryRoom*>(controller.screen(QStringLiteral("library")))->state();
    }
    [[nodiscard]] djmax::ui::ScoresRoom& scores() const
    {
        return *qobject_cast<djmax::ui::ScoresRoom*>(controller.screen(QStringLiteral("scores")));
    }
    [[nodiscard]] QString steamRegion() const
    {
        return qobject_cast<djmax::ui::SteamRoom*>(controller.screen(QStringLiteral("steam")))->screens()->region();
    }
};

void selectTab(benchmark::State& state)
{
    Room room;
    int position = 0;
    for (auto _ : state) {
        room.controller.selectTabAt(position);
        benchmark::DoNotOptimize(room.controller.location()->tabPageUrl());
        position = (position + 1) % 5;
    }
}
BENCHMARK(selectTab);

void changeMode(benchmark::State& state)
{
    Room room;
    room.controller.selectTab(1);
    constexpr int modes[] = { 4, 5, 6, 8 };
    int next = 0;
    for (auto _ : state) {
        room.controller.changeMode(modes[next]);
        next = (next + 1) % 4;
    }
}
BENCHMARK(changeMode);

void openAndBack(benchmark::State& state)
{
    Room room;
    for (auto _ : state) {
        room.controller.open(553, QStringLiteral("SC"), QStringLiteral("home"), QStringLiteral("card"), 0);
        room.controller.back();
    }
}
BENCHMARK(openAndBack);

/// The Steam store as the home shows it: a season on sale, and the store's packs, most of them dated.
djmax::SteamState steamHome()
{
    djmax::SteamState state;
    state.index = djmax::SteamIndex {};
    state.index->season = 12;
    state.index->pass = djmax::SteamProduct { .appId = 900, .name = "CLEAR PASS", .kind = "pass" };
    for (std::int32_t i = 0; i < 60; ++i) {
        djmax::SteamProduct pack;
        pack.appId = 1000 + i;
        pack.name = "DJMAX RESPECT V - Pack " + std::to_string(i);
        pack.releaseDate = i % 6 == 0 ? "" : "2024-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10);
        pack.kind = "music";
        pack.image = "https://img.steam.example/" + std::to_string(pack.appId) + ".jpg";
        state.index->products.push_back(std::move(pack));
    }
    state.passes = { djmax::SteamPass { .season = 12, .startDate = "2025-05-01", .endDate = "2025-12-31" } };
    return state;
}

/// The room over the fixture player with the library's contents computed, as the app shows it.
struct MountedRoom : Room {
    MountedRoom()
    {
        QElapsedTimer waited;
        waited.start();
        while (!library().ready() && waited.elapsed() < 30'000) {
            QCoreApplication::processEvents();
            loop.runUntilIdle();
            QThread::msleep(1);
        }
    }

    const djmax::SteamState steam = steamHome();
    const std::vector<std::string> imageHosts { "img.steam.example" };
    const std::vector<std::string> linkHosts { "store.steam.example" };
};

/// Builds the page of the tab on screen as its mounted page does when it loads, and returns its item
/// count: the library's and the scores' page objects over the room, the Steam home's items, and the
/// toolbox's route checks (its menu is fixed QML). The page goes at the end, as it does at the next
/// switch.
qsizetype buildTabPage(MountedRoom& room)
{
    namespace tabs = djmax::ui::tabs;
    switch (room.controller.location()->tab()) {
    case tabs::LIBRARY: {
        djmax::ui::LibraryPageController page;
        page.setState(&room.library());
        return page.items()->items().size();
    }
    case tabs::SCORES:
        return room.scores().session()->scoresModel()->items().size();
    case tabs::HOME: {
        design::KeyedListModel page;
        page.apply(djmax::ui::homeItems(room.steam, room.steamRegion().toStdString(),
            { room.clock.wallMillis(), room.imageHosts, room.linkHosts }));
        return page.items().size();
    }
    case tabs::TOOLBOX:
        return static_cast<qsizetype>(room.controller.hasRoutePage(QStringLiteral("profile-card")))
            + static_cast<qsizetype>(room.controller.hasRoutePage(QStringLiteral("alias-search")));
    default:
        return 0;
    }
}

// A switch to tab `range(0)` from the home (the home's from the library), with the new tab's page built: the
// whole work on Main between the tap and the page's first frame, but for QML's own.
void switchTabAndBuildPage(benchmark::State& state)
{
    MountedRoom room;
    const int tab = static_cast<int>(state.range(0));
    const int away = tab == djmax::ui::tabs::HOME ? djmax::ui::tabs::LIBRARY : djmax::ui::tabs::HOME;
    qsizetype items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        room.controller.selectTab(away);
        room.loop.runUntilIdle();
        state.ResumeTiming();
        room.controller.selectTab(tab);
        room.loop.runUntilIdle();
        items = buildTabPage(room);
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = static_cast<double>(items);
}
// A detail opened and left while the scores tab is the tab's page (beside the route on two panes):
// the scores screen follows every change of the room's navigation.
void openAndBackBesideScores(benchmark::State& state)
{
    MountedRoom room;
    room.controller.selectTab(djmax::ui::tabs::SCORES);
    room.loop.runUntilIdle();
    for (auto _ : state) {
        room.controller.open(553, QStringLiteral("SC"), QStringLiteral("home"), QStringLiteral("card"), 0);
        room.controller.back();
    }
}
BENCHMARK(openAndBackBesideScores)->Unit(benchmark::kMillisecond);

BENCHMARK(switchTabAndBuildPage)
    ->Arg(djmax::ui::tabs::HOME)
    ->Arg(djmax::ui::tabs::LIBRARY)
    ->Arg(djmax::ui::tabs::SCORES)
    ->Arg(djmax::ui::tabs::TOOLBOX)
    ->Unit(benchmark::kMillisecond);

// The recommendations page's computation (off Main in the room), with the goal plan of 9000.
void recommendationPlan(benchmark::State& state)
{
    FixtureBackend backend;
    const djmax::AppData data = backend.data().value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(djmax::ui::computePlan(data, 4, DjmaxFixture::kNow, [] {}));
    }
}
BENCHMARK(recommendationPlan)->Unit(benchmark::kMillisecond);

} // namespace
