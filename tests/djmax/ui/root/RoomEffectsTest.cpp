#include "djmax/ui/context/TestRoom.h"

#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/HomeRefreshUi.h"
#include "djmax/ui/root/NavigationSessions.h"

#include "core/async/Scope.h"
#include "support/ManualLoop.h"
#include "support/TestClock.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace djmax::ui::testing {
namespace {

/// A controller, and the host's home refresh around it, over a backend in memory.
struct EffectsRoom : RoomServices {
    EffectsRoom()
    {
        options.accountActivity = [this](const std::string& game) { activity.push_back(game); };
        options.sessions = sessions;
        start();
    }

    void start()
    {
        controller.reset();
        controller = std::make_unique<DjmaxRoomController>(services(), DjmaxScreens {}, options);
        loop.runUntilIdle();
    }

    void publish(AppData data)
    {
        backend->publish(std::move(data));
        loop.runUntilIdle();
    }

    core::Scope hostScope { [](std::exception_ptr) {}, clock };
    std::shared_ptr<NavigationSessions> sessions = std::make_shared<NavigationSessions>();
    std::vector<std::string> activity;
    int claims = 0;
    // What the host's checks report; set only while no refresh runs.
    std::vector<std::string> problems;
    HomeRefreshUi refresh { hostScope, loop,
        HomeRefreshUi::Host { [this](bool) { return problems; }, [this] { return ++claims == 1; }, {} }, {} };
    DjmaxRoomController::Options options { "graph-1", { "djmax", "osu" }, true };
    std::unique_ptr<DjmaxRoomController> controller;
};

TEST(RoomEffectsTest, TheHomeShowsOnlyOnTheHomeTabInTheForegroundWithBackAllowed)
{
    struct Case {
        std::string name;
        std::string route;
        int tab;
        bool resumed;
        bool backAllowed;
        bool twoPane;
        bool showing;
    };
    const std::vector<Case> cases {
        { "home tab", "home", 3, true, true, false, true },
        { "library tab", "home", 0, true, true, false, false },
        { "route page", "steam", 3, true, true, false, false },
        { "route page beside the home", "steam", 3, true, true, true, true },
        { "account page beside the home", "account", 3, true, true, true, true },
        { "library tab beside a page", "steam", 0, true, true, true, false },
        { "minimised", "home", 3, false, true, false, false },
        { "covered by the host", "home", 3, true, false, true, false },
    };
    for (const Case& c : cases) {
        EffectsRoom room;
        room.controller->setHomeRefresh(&room.refresh);
        room.controller->layout()->setTwoPane(c.twoPane);
        room.controller->selectTab(c.tab);
        if (c.route != "home") {
            room.controller->go(QString::fromStdString(c.route));
        }
        room.controller->activity()->setResumed(c.resumed);
        room.controller->activity()->setRoomBackAllowed(c.backAllowed);
        ASSERT_EQ(room.controller->location()->route().toStdString(), c.route) << c.name;
        ASSERT_EQ(room.controller->location()->tab(), c.tab) << c.name;
        EXPECT_EQ(room.controller->activity()->homeShowing(), c.showing) << c.name;
        EXPECT_EQ(room.refresh.showing("djmax"), c.showing) << c.name;
    }
}

TEST(RoomEffectsTest, TheFirstEntryRefreshWaitsForTheDataAndRunsOncePerProcess)
{
    EffectsRoom room;
    room.controller->setHomeRefresh(&room.refresh);
    room.controller->activity()->setResumed(true);
    EXPECT_EQ(room.claims, 0);
    room.publish(initializedData());
    EXPECT_EQ(room.claims, 1);
    EXPECT_TRUE(room.refresh.work()->busy());
    ASSERT_TRUE(room.loop.runUntil([&] { return !room.refresh.work()->busy(); }));
    // Leaving and entering again asks again; the process's gate says no.
    room.controller->selectTab(0);
    room.controller->selectTab(3);
    EXPECT_EQ(room.claims, 2);
    EXPECT_FALSE(room.refresh.work()->busy());
}

TEST(RoomEffectsTest, TheHomeShowsTheHostsRefreshWhileItRunsAndWhatItFound)
{
    EffectsRoom room;
    room.problems = { "站内信：服务暂时不可用" };
    room.controller->setHomeRefresh(&room.refresh);
    room.controller->activity()->setResumed(true);
    room.publish(initializedData());
    DjmaxRoomView& view = *room.controller->view();
    EXPECT_EQ(view.homeRefresh(), room.refresh.work()) << "the home shows the host's refresh";
    EXPECT_TRUE(room.refresh.work()->busy());
    ASSERT_TRUE(room.loop.runUntil([&] { return !room.refresh.work()->busy(); }));
    EXPECT_EQ(view.homeResult(), "站内信：服务暂时不可用");

    // A pull asks the room, which runs the host's refresh again; a clean one leaves no line.
    room.problems.clear();
    view.refreshHome();
    EXPECT_TRUE(room.refresh.work()->busy());
    EXPECT_EQ(view.homeResult(), std::nullopt);
    ASSERT_TRUE(room.loop.runUntil([&] { return !room.refresh.work()->busy(); }));
    EXPECT_EQ(view.homeResult(), std::nullopt);
}

TEST(RoomEffectsTest, LeavingTheRoomTakesItsHomeOffScreen)
{
    EffectsRoom room;
    room.controller->setHomeRefresh(&room.refresh);
    room.controller->activity()->setResumed(true);
    ASSERT_TRUE(room.refresh.showing("djmax"));
    room.controller.reset();
    EXPECT_FALSE(room.refresh.showing("djmax"));
}

TEST(RoomEffectsTest, BannerFollowsMessagesAndHidesWhenARefreshStarts)
{
    EffectsRoom room;
    room.publish(initializedData());
    room.backend->send("网络连接失败");
    room.loop.runUntilIdle();
    EXPECT_TRUE(room.controller->banner()->visible());
    EXPECT_TRUE(room.controller->banner()->problem());
    AppData busy = initializedData();
    busy.busy = true;
    room.publish(busy);
    EXPECT_FALSE(room.controller->banner()->visible());
    EXPECT_EQ(room.controller->banner()->text(), QStringLiteral("网络连接失败"));
}

TEST(RoomEffectsTest, OnTheB100BoardWithoutRecordsAnErrorHidesTheBanner)
{
    EffectsRoom room;
    AppData failed = initializedData();
    failed.error = "网络连接失败";
    room.publish(failed);
    room.backend->send("网络连接失败");
    room.loop.runUntilIdle();
    ASSERT_TRUE(room.controller->banner()->visible());
    room.controller->selectTab(1);
    EXPECT_FALSE(room.controller->banner()->visible());
    room.backend->send("网络连接失败");
    room.loop.runUntilIdle();
    EXPECT_FALSE(room.controller->banner()->visible());
    room.backend->send("更新 2 条");
    room.loop.runUntilIdle();
    EXPECT_TRUE(room.controller->banner()->visible());
}

TEST(RoomEffectsTest, RetryChecksTheSettingsOrRefreshes)
{
    struct Case {
        std::string error;
        std::string route;
        std::size_t refreshes;
    };
    const std::vector<Case> cases {
        { "先设置查分玩家", "connection", 0 },
        { "网络连接失败", "home", 1 },
    };
    for (const Case& c : cases) {
        EffectsRoom room;
        AppData failed = initializedData();
        failed.error = c.error;
        room.publish(failed);
        room.controller->retryRefresh();
        EXPECT_EQ(room.controller->location()->route().toStdString(), c.route) << c.error;
        EXPECT_EQ(room.backend->refreshes.size(), c.refreshes) << c.error;
    }
}

TEST(RoomEffectsTest, TheHeartbeatFollowsTheForeground)
{
    EffectsRoom room;
    EXPECT_TRUE(room.activity.empty());
    room.controller->activity()->setResumed(true);
    EXPECT_EQ(room.activity, std::vector<std::string> { "djmax" });
    room.loop.advanceBy(1'800'000);
    EXPECT_EQ(room.activity.size(), 2U);
    room.controller->activity()->setResumed(false);
    room.loop.advanceBy(3'600'000);
    EXPECT_EQ(room.activity.size(), 2U);
}

TEST(RoomEffectsTest, ARebuiltRoomComesBackWhereItWasOnlyInTheSameSession)
{
    EffectsRoom room;
    room.controller->selectTab(1);
    room.controller->go(QStringLiteral("stats"));
    room.controller->reportRoomTab(QStringLiteral("osu"), 2);
    room.start();
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("stats"));
    EXPECT_EQ(room.controller->location()->tab(), 1);
    EXPECT_EQ(room.controller->roomTab(QStringLiteral("osu")), 2);
    room.options.sessionKey = "graph-2";
    room.start();
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("home"));
    EXPECT_EQ(room.controller->location()->tab(), 3);
    EXPECT_EQ(room.controller->roomTab(QStringLiteral("osu")), -1);
}

} // namespace
} // namespace djmax::ui::testing
