#include "djmax/ui/context/TestRoom.h"

#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomView.h"
#include "djmax/ui/steam/SteamRoom.h"
#include "djmax/ui/steam/SteamRoomScreen.h"
#include "djmax/ui/steam/SteamScreens.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/RenderLooks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace djmax::ui::testing {
namespace {

using testing_support::pumpUntil;

bool shownIn(QQuickItem* from, const char* objectName)
{
    const QList<QQuickItem*> found = from->findChildren<QQuickItem*>(QString::fromUtf8(objectName));
    return std::any_of(
        found.begin(), found.end(), [](const QQuickItem* i) { return i->isVisible() && i->width() > 0; });
}

AppData storedRegion(const char* region)
{
    AppData data = initializedData();
    data.preferences.steamRegion = region;
    return data;
}

/// A room with the Steam screen, whose player stored the region "jp".
template <class Room> struct BasicSteamRoom : Room {
    explicit BasicSteamRoom(const char* region = "jp")
        : Room({}, DjmaxRoomController::Options { "graph-1", { "djmax" }, false })
    {
        this->backend->publish(storedRegion(region));
        this->screens = { std::make_shared<SteamRoomScreen>() };
        this->start();
        steam = this->template screen<SteamRoom>("steam")->screens();
    }

    [[nodiscard]] DjmaxRoomController& room() const { return *this->controller; }
    SteamScreens* steam = nullptr;
};
using SteamRoomAt = BasicSteamRoom<TestRoom>;

// The screens start from the stored region and follow the room's page; their moves are the room's.
TEST(SteamRoomTest, FollowTheRoomAndMoveItThroughItsNavigation)
{
    SteamRoomAt at;
    EXPECT_EQ(at.steam->region(), QStringLiteral("jp"));

    at.steam->openDeals();
    EXPECT_EQ(at.room().location()->route(), QStringLiteral("steam"));
    EXPECT_EQ(at.steam->route(), QStringLiteral("steam"));
    at.steam->openPriceHistory(960170);
    EXPECT_EQ(at.room().location()->route(), QStringLiteral("steam-detail"));
    EXPECT_EQ(at.steam->appId(), 960170);
    at.room().back();
    EXPECT_EQ(at.steam->route(), QStringLiteral("steam"));

    // The room's own back leaves the season list for where the screens opened it from.
    at.room().selectTab(djmax::ui::tabs::HOME);
    at.steam->openHomePasses();
    EXPECT_EQ(at.room().location()->route(), QStringLiteral("steam-passes"));
    EXPECT_EQ(at.room().location()->passOrigin(), QStringLiteral("home"));
    at.room().back();
    EXPECT_EQ(at.room().location()->route(), QStringLiteral("home"));
    at.steam->openDeals();
    at.steam->openPasses();
    at.room().back();
    EXPECT_EQ(at.room().location()->route(), QStringLiteral("steam"));

    at.room().activity()->setResumed(true);
    EXPECT_TRUE(at.steam->active());
    at.room().activity()->setResumed(false);
    EXPECT_FALSE(at.steam->active());
}

// The region the user picks is stored under "steamRegion", and the next room over the stored
// preferences shows it on every Steam page: they share one set of screens.
TEST(SteamRoomTest, APickedRegionIsStoredAndTheNextRoomShowsIt)
{
    SteamRoomAt at("cn");
    at.steam->chooseRegion(3);
    const QString picked = at.steam->region();
    EXPECT_EQ(picked, QStringLiteral("jp"));
    ASSERT_EQ(at.backend->storedRegions, std::vector<std::string> { "jp" });

    at.backend->publish(storedRegion(at.backend->storedRegions.back().c_str()));
    at.start();
    SteamScreens* next = at.screen<SteamRoom>("steam")->screens();
    EXPECT_EQ(next->region(), picked);
}

// A room made before the stored preferences are read shows "cn", then takes the stored region once,
// without storing it again.
TEST(SteamRoomTest, TheStoredRegionArrivesWithThePreferences)
{
    TestRoom at({}, DjmaxRoomController::Options { "graph-1", { "djmax" }, false });
    at.screens = { std::make_shared<SteamRoomScreen>() };
    at.start();
    SteamScreens* screens = at.screen<SteamRoom>("steam")->screens();
    EXPECT_EQ(screens->region(), QStringLiteral("cn"));
    at.publish(storedRegion("kr"));
    EXPECT_EQ(screens->region(), QStringLiteral("kr"));
    at.publish(storedRegion("us"));
    EXPECT_EQ(screens->region(), QStringLiteral("kr")) << "taken once; later choices are the user's";
    EXPECT_TRUE(at.backend->storedRegions.empty());
}

// The Steam pages put in the DJMAX room as the app places them, and reached through the room.
TEST(SteamRoomTest, TheRoomShowsTheStoreHomeDealsPassesAndPriceHistory)
{
    BasicSteamRoom<QtTestRoom> at;
    djmax::ui::testing::RoomView roomView(at.room(), QSize(420, 760));
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickWindow& window = roomView.window();
    QQuickItem* const root = roomView.root();

    struct Step {
        const char* name;
        std::function<void()> open;
        const char* route;
        const char* shown;
    };
    const std::vector<Step> steps {
        { "home tab", [&] { at.room().selectTab(djmax::ui::tabs::HOME); }, "home", "steam-home-list" },
        { "deals", [&] { at.room().go(QStringLiteral("steam")); }, "steam", "steam-deals-list" },
        { "passes from the deals", [&] { at.steam->openPasses(); }, "steam-passes", "steam-passes-list" },
        { "back to the deals", [&] { at.room().back(); }, "steam", "steam-deals-list" },
        { "price history", [&] { at.steam->openPriceHistory(960170); }, "steam-detail", "steam-history-page" },
        { "passes from the home", [&] { at.room().openPasses(QStringLiteral("home")); }, "steam-passes",
            "steam-passes-list" },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.open();
        EXPECT_EQ(at.room().location()->route(), QString::fromUtf8(step.route));
        EXPECT_TRUE(pumpUntil([&] { return shownIn(root, step.shown); }));
    }
    const QImage frame = window.grabWindow();
    EXPECT_FALSE(frame.isNull());
    testing_support::keepRender(frame, QStringLiteral("steam-room-passes.png"));
}

} // namespace
} // namespace djmax::ui::testing
