#include "djmax/ui/context/TestRoom.h"

#include "core/ReleaseNotes.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/NavigationSessions.h"
#include "djmax/ui/root/RoomPromptsController.h"

#include "support/ManualLoop.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace djmax::ui::testing {
namespace {

/// A room that runs version 0.2.32 over a backend in memory, with the CLEAR PASS prompt allowed.
struct PromptRoom : RoomServices {
    explicit PromptRoom(bool persistent = true) { start(persistent); }

    /// `key` names the data space's graph; with `guide` the room shows its first-run guide until
    /// the space's preferences say it was finished.
    void start(bool persistent, std::string key = "graph-1", bool guide = false)
    {
        controller.reset();
        DjmaxRoomController::Options options { std::move(key), { "djmax", "osu" }, persistent };
        options.sessions = sessions;
        options.releaseNotes = *core::releaseNotesFor("0.2.32");
        options.passPromptPage = "qrc:/qt/qml/Scorvane/Steam/PassNotificationPrompt.qml";
        options.guideEnabled = guide;
        options.guideOnFirstRun = guide;
        const DjmaxScreens screens { std::make_shared<GuideScreen>(QUrl(QStringLiteral("qrc:/guide/Guide.qml"))) };
        controller = std::make_unique<DjmaxRoomController>(services(), screens, std::move(options));
        controller->activity()->setResumed(true);
        loop.runUntilIdle();
    }

    void publish(AppData data)
    {
        backend->publish(std::move(data));
        loop.runUntilIdle();
    }

    [[nodiscard]] RoomPromptsController& prompts() const { return *controller->prompts(); }

    std::shared_ptr<NavigationSessions> sessions = std::make_shared<NavigationSessions>();
    std::unique_ptr<DjmaxRoomController> controller;
};

struct Shown {
    bool notes;
    bool update;
    bool pass;
    bool notice;
    [[nodiscard]] bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << "notes " << s.notes << " update " << s.update << " pass " << s.pass << " notice " << s.notice;
}

Shown shown(const RoomPromptsController& prompts)
{
    return { prompts.releaseNotesShown(), prompts.updateAllowed() && prompts.updateNotify(),
        prompts.passPromptVisible(), prompts.automaticNoticeEnabled() };
}

TEST(RoomPromptsControllerTest, ReleaseNotesComeFirstThenTheUpdateThenTheReminder)
{
    PromptRoom room;
    room.publish(initializedData());
    room.prompts().setUpdateNotify(true);
    EXPECT_EQ(shown(room.prompts()), (Shown { true, false, false, false }));
    EXPECT_EQ(room.prompts().releaseNotesTitle(), QStringLiteral("tarn Wick 0.2.32 更新内容"));
    EXPECT_EQ(room.prompts().releaseNotesLines(),
        QStringList { QStringLiteral("B100 分享图可选经典圆角或紧凑直角，黑白主题可以独立切换。") });

    room.prompts().dismissReleaseNotes();
    EXPECT_EQ(room.backend->announced, std::vector<std::string> { "0.2.32" });
    EXPECT_EQ(shown(room.prompts()), (Shown { false, true, false, false }));

    // The update checker's notice is dismissed: the reminder's turn.
    room.prompts().setUpdateNotify(false);
    EXPECT_EQ(shown(room.prompts()), (Shown { false, false, true, false }));
    room.controller->go(QStringLiteral("settings"));
    EXPECT_FALSE(room.prompts().passPromptVisible());
}

TEST(RoomPromptsControllerTest, ClosedNotesStayClosedInTheSessionAndAfterARestart)
{
    PromptRoom room;
    room.publish(initializedData());
    room.prompts().dismissReleaseNotes();
    // The write has not landed yet: the session's memory keeps the dialog away in a rebuilt room.
    room.start(true);
    room.publish(initializedData());
    EXPECT_FALSE(room.prompts().releaseNotesShown());

    // A later run reads the stored version from the preferences.
    PromptRoom later;
    AppData announced = initializedData();
    announced.preferences.announcedVersion = "0.2.32";
    later.publish(announced);
    EXPECT_FALSE(later.prompts().releaseNotesShown());
    EXPECT_TRUE(later.prompts().passPromptVisible());
    // A second close does nothing when nothing shows.
    later.prompts().dismissReleaseNotes();
    EXPECT_TRUE(later.backend->announced.empty());
}

TEST(RoomPromptsControllerTest, TheNotesWaitForTheFirstRunGuideAndShowOnceInEachSpace)
{
    PromptRoom room;
    room.start(true, "graph-1", true);
    AppData fresh = initializedData();
    fresh.preferences.onboardingComplete = false;
    room.publish(fresh);
    ASSERT_EQ(room.controller->guide()->content(), QStringLiteral("guide"));
    EXPECT_FALSE(room.prompts().releaseNotesShown());
    EXPECT_FALSE(room.prompts().passPromptVisible());
    // Finishing the guide stores it as complete; the notes follow at once.
    fresh.preferences.onboardingComplete = true;
    room.publish(fresh);
    EXPECT_EQ(room.controller->guide()->content(), QStringLiteral("room"));
    EXPECT_TRUE(room.prompts().releaseNotesShown());
    room.prompts().dismissReleaseNotes();
    EXPECT_FALSE(room.prompts().releaseNotesShown());

    // Another data space has never seen this version: its room shows the notes too.
    room.start(true, "graph-2");
    room.publish(initializedData());
    EXPECT_TRUE(room.prompts().releaseNotesShown());
}

TEST(RoomPromptsControllerTest, WhatHoldsThePromptsBack)
{
    struct Case {
        const char* name;
        bool persistent;
        bool initialized;
        bool resumed;
        bool noticesPresent;
        bool noticesReady;
        bool noticeActive;
        Shown expected;
    };
    const std::vector<Case> cases {
        { "due", true, true, true, false, false, false, { true, false, false, false } },
        // The update prompt belongs to the host's room only.
        { "not persistent: never notes", false, true, true, false, false, false, { false, false, true, false } },
        { "data not read", true, false, true, false, false, false, { false, true, true, false } },
        // In the background the notes wait, and still hold back the reminder.
        { "background", true, true, false, false, false, false, { false, false, false, false } },
        // The service notice itself may still open.
        { "notices not ready", true, true, true, true, false, false, { false, false, false, true } },
        { "notice due", true, true, true, true, true, true, { false, false, false, true } },
        { "notices read, none due", true, true, true, true, true, false, { true, false, false, false } },
    };
    for (const Case& c : cases) {
        PromptRoom room(c.persistent);
        AppData data = initializedData();
        data.initialized = c.initialized;
        room.publish(data);
        room.controller->activity()->setResumed(c.resumed);
        room.prompts().setNoticesPresent(c.noticesPresent);
        room.prompts().setNoticesReady(c.noticesReady);
        room.prompts().setNoticeActive(c.noticeActive);
        // An update is offered throughout; the reminder is asked for only when none is.
        const Shown withUpdate = shown(room.prompts());
        room.prompts().setUpdateNotify(true);
        const Shown offered = shown(room.prompts());
        EXPECT_EQ((Shown { offered.notes, offered.update, withUpdate.pass, offered.notice }), c.expected) << c.name;
        EXPECT_FALSE(offered.pass) << c.name;
    }
}

TEST(RoomPromptsControllerTest, OnlyRealChangesAreAnnounced)
{
    PromptRoom room;
    QSignalSpy changed(&room.prompts(), &RoomPromptsController::changed);
    room.prompts().setNoticesPresent(false);
    room.controller->changeMode(6);
    EXPECT_EQ(changed.count(), 0);
    room.publish(initializedData());
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace djmax::ui::testing
