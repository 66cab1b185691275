#include "djmax/ui/context/TestRoom.h"

#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/NavigationSessions.h"

#include "support/ManualLoop.h"
#include "support/TestClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace djmax::ui::testing {
namespace {

constexpr const char* kGuide = "qrc:/guide/Guide.qml";

/// A room over a backend in memory, made anew for each set of host options, with a screen that
/// gives it a guide unless told.
struct GatedRoom : RoomServices {
    explicit GatedRoom(DjmaxRoomController::Options hostOptions, bool guide = true)
        : options(std::move(hostOptions))
    {
        this->options.sessions = sessions;
        if (guide) {
            screens.push_back(std::make_shared<GuideScreen>(QUrl(QString::fromLatin1(kGuide))));
        }
        start();
    }

    void start()
    {
        controller.reset();
        controller = std::make_unique<DjmaxRoomController>(services(), screens, options);
        loop.runUntilIdle();
    }

    void publish(AppData data)
    {
        backend->publish(std::move(data));
        loop.runUntilIdle();
    }

    std::shared_ptr<NavigationSessions> sessions = std::make_shared<NavigationSessions>();
    DjmaxScreens screens;
    DjmaxRoomController::Options options;
    std::unique_ptr<DjmaxRoomController> controller;
};

DjmaxRoomController::Options hostOptions(bool gate, bool firstRun, std::string key = "graph-1")
{
    DjmaxRoomController::Options options { std::move(key), { "djmax" }, true };
    options.guideEnabled = gate;
    options.guideOnFirstRun = firstRun;
    return options;
}

TEST(RoomContentGateTest, TheCoverTheGuideOrTheRoom)
{
    const struct {
        const char* name;
        bool gate;
        bool guide;
        bool firstRun;
        // The player's data: not read yet, read with the guide finished or not.
        std::optional<bool> onboardingComplete;
        bool replay;
        const char* content;
    } cases[] {
        { "data not read", true, true, true, std::nullopt, false, "loading" },
        { "data not read, replaying", true, true, true, std::nullopt, true, "loading" },
        { "no gate, data not read", false, true, true, std::nullopt, false, "room" },
        { "first run", true, true, true, false, false, "guide" },
        { "guide finished once", true, true, true, true, false, "room" },
        { "host shows no first run", true, true, false, false, false, "room" },
        { "replay", true, true, false, true, true, "guide" },
        { "replay without the gate", false, true, false, true, true, "room" },
        { "host has no guide, first run", true, false, true, false, false, "room" },
        { "host has no guide, replay", true, false, false, true, true, "room" },
    };
    for (const auto& c : cases) {
        GatedRoom room(hostOptions(c.gate, c.firstRun), c.guide);
        if (c.onboardingComplete) {
            AppData data = initializedData();
            data.preferences.onboardingComplete = *c.onboardingComplete;
            room.publish(std::move(data));
        }
        if (c.replay) {
            room.controller->guide()->replay();
        }
        EXPECT_EQ(room.controller->guide()->content().toStdString(), c.content) << c.name;
        EXPECT_EQ(room.controller->guide()->loading(), std::string(c.content) == "loading") << c.name;
    }
}

TEST(RoomContentGateTest, TheGuideFollowsTheDataAndFinishingAReplayShowsTheRoom)
{
    GatedRoom room(hostOptions(true, false));
    QSignalSpy changes(room.controller->guide(), &RoomGuide::changed);
    EXPECT_EQ(room.controller->guide()->content(), QStringLiteral("loading"));
    room.publish(initializedData());
    EXPECT_EQ(room.controller->guide()->content(), QStringLiteral("room"));
    room.controller->guide()->replay();
    EXPECT_EQ(room.controller->guide()->content(), QStringLiteral("guide"));
    EXPECT_TRUE(room.controller->guide()->replaying());
    EXPECT_EQ(room.controller->guide()->url(), QUrl(QString::fromLatin1(kGuide)));
    room.controller->guide()->finish();
    EXPECT_EQ(room.controller->guide()->content(), QStringLiteral("room"));
    EXPECT_EQ(changes.count(), 3);
    // A publish that leaves the content as it is announces nothing.
    room.publish(initializedData(5));
    EXPECT_EQ(changes.count(), 3);
}

TEST(RoomContentGateTest, TheViewOffersTheGuideOnlyWhereItCanShowAndTellsItWhetherItReplays)
{
    GatedRoom room(hostOptions(true, true));
    room.publish(initializedData());
    ::ui::room::RoomView& view = *room.controller->view();
    ASSERT_TRUE(view.guideAvailable());
    ASSERT_EQ(room.controller->guide()->content(), QStringLiteral("guide"));
    QVariantMap guide = room.controller->guide()->page();
    EXPECT_EQ(guide.value(QStringLiteral("url")).toUrl(), QUrl(QString::fromLatin1(kGuide)));
    QVariantMap properties = guide.value(QStringLiteral("properties")).toMap();
    EXPECT_FALSE(properties.value(QStringLiteral("replay")).toBool());
    EXPECT_EQ(properties.value(QStringLiteral("view")).value<QObject*>(), &view);
    EXPECT_NE(properties.value(QStringLiteral("screen")).value<QObject*>(), nullptr);

    GatedRoom finished(hostOptions(true, false));
    finished.publish(initializedData());
    EXPECT_TRUE(finished.controller->guide()->page().isEmpty()) << "no guide page while the room shows";
    finished.controller->view()->replayGuide();
    EXPECT_EQ(finished.controller->guide()->content(), QStringLiteral("guide"));
    properties = finished.controller->guide()->page().value(QStringLiteral("properties")).toMap();
    EXPECT_TRUE(properties.value(QStringLiteral("replay")).toBool());
    finished.controller->view()->finishGuide();
    EXPECT_EQ(finished.controller->guide()->content(), QStringLiteral("room"));

    // Without a guide among its pages, or without the gate, the room offers none.
    GatedRoom noGuide(hostOptions(true, false), false);
    EXPECT_FALSE(noGuide.controller->view()->guideAvailable());
    GatedRoom ungated(hostOptions(false, false));
    EXPECT_FALSE(ungated.controller->view()->guideAvailable());
    ungated.controller->view()->replayGuide();
    EXPECT_FALSE(ungated.controller->guide()->replaying());
}

TEST(RoomContentGateTest, AReplayLastsThroughARebuildOfTheSameSessionOnly)
{
    GatedRoom room(hostOptions(true, false));
    room.controller->guide()->replay();
    room.start();
    room.publish(initializedData());
    EXPECT_TRUE(room.controller->guide()->replaying());
    EXPECT_EQ(room.controller->guide()->content(), QStringLiteral("guide"));
    room.options.sessionKey = "graph-2";
    room.start();
    room.publish(initializedData());
    EXPECT_FALSE(room.controller->guide()->replaying());
    EXPECT_EQ(room.controller->guide()->content(), QStringLiteral("room"));
}

TEST(RoomContentGateTest, TheSavedNavigationComesBackOnlyForAPersistentRoomOfTheSameNonBlankKey)
{
    const struct {
        const char* name;
        bool persistent;
        std::string firstKey;
        std::string secondKey;
        bool restored;
    } cases[] {
        { "same key", true, "graph-1", "graph-1", true },
        { "other key", true, "graph-1", "graph-2", false },
        { "blank key", true, " \t", " \t", false },
        { "empty key", true, "", "", false },
        { "not persistent", false, "graph-1", "graph-1", false },
    };
    for (const auto& c : cases) {
        DjmaxRoomController::Options options { c.firstKey, { "djmax" }, c.persistent };
        GatedRoom room(std::move(options));
        room.controller->selectTab(1);
        room.controller->go(QStringLiteral("stats"));
        room.options.sessionKey = c.secondKey;
        room.start();
        EXPECT_EQ(room.controller->location()->route(), c.restored ? QStringLiteral("stats") : QStringLiteral("home"))
            << c.name;
        EXPECT_EQ(room.controller->location()->tab(), c.restored ? 1 : 3) << c.name;
    }
}

} // namespace
} // namespace djmax::ui::testing
