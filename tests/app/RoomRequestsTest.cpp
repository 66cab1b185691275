/*
 * Checks how requests from outside a room reach it: a desktop reminder, an activation of the app,
 * and the target a sign-in was asked for. The mount holds such a request until a room can take it,
 * and the room that takes it uses it up, so the tests open a second room to see that it starts at
 * home. Some tests run a whole root window with a real sign-in on screen, others a mounted room
 * that they open and close themselves. One test instead watches the account bar's colour through a
 * sign-in.
 */
#include "AppTestEnvironment.h"
#include "MountedRoom.h"
#include "RootWindow.h"

#include "account/AccountBinding.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/ui/events/EventsRoom.h"
#include "account/ui/inbox/InboxRoom.h"
#include "account/ui/lobby/LobbyRoom.h"
#include "account/ui/site/CommunityRoom.h"
#include "app/Application.h"
#include "app/RoomMount.h"
#include "app/UserGameGraph.h"
#include "core/ApplicationIdentity.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/StateFlow.h"
#include "djmax/data/steam/FakeNotificationCenter.h"
#include "djmax/data/steam/PassNotificationDelegate.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "support/qt/MainBarrier.h"
#include "support/qt/PumpUntil.h"
#include "ui/room/PageScreen.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

using testing::kAlice;
using testing::MountedRoom;
using testing::RootWindow;
using testing_support::drainMain;
using testing_support::pumpUntil;

/// The user opens a CLEAR PASS reminder on the desktop.
void openReminder(djmax::test::FakeNotificationCenter& center)
{
    // The delegate has to be registered by then, so the application must be running before this is
    // called. A missing one ends only this helper, and the caller then fails on the route it
    // expects.
    ASSERT_NE(center.delegate, nullptr);
    center.delegate->didReceive(
        { { { "action", djmax::openClearPassMarker(core::ApplicationIdentity::fromContext().packageName) } },
            djmax::DEFAULT_NOTIFICATION_ACTION });
}

// Waits for a room other than `other`. After a sign-in the mount may still hold the previous room
// for a while, so callers pass that one to be sure of the new room. `other` is compared by address
// and not dereferenced. On a timeout a failure is recorded and the last room seen is returned,
// which may be null or `other`.
djmax::ui::DjmaxRoomController* currentRoom(QQmlEngine& engine, const djmax::ui::DjmaxRoomController* other = nullptr)
{
    djmax::ui::DjmaxRoomController* room = nullptr;
    EXPECT_TRUE(pumpUntil([&] {
        room = RoomMount::of(engine)->room();
        return room != nullptr && room != other;
    }));
    return room;
}

TEST(RoomRequests, AReminderOpenedOnTheDesktopShowsTheClearPassSeasonsInTheRoomOnce)
{
    testing::AppTestEnvironment surroundings;
    const auto center = std::make_shared<djmax::test::FakeNotificationCenter>();
    // Set before the root window is built from these surroundings, so that the application
    // registers its delegate with this center.
    surroundings.notifications = center;
    surroundings.accountService.addAccount({ kAlice, "alice@example.com", account::deriveCredential(u"pw") });
    account::AccountBinding::forApp()->guestMode(true);
    RootWindow root(surroundings);
    djmax::ui::DjmaxRoomController* guestRoom = currentRoom(root.engine());
    ASSERT_NE(guestRoom, nullptr);
    ASSERT_TRUE(root.showsSoon("djmax-room"));
    root.passGuide();
    EXPECT_EQ(guestRoom->location()->route(), QStringLiteral("home"));

    openReminder(*center);
    ASSERT_TRUE(pumpUntil([&] { return guestRoom->location()->route() == QStringLiteral("steam-passes"); }));
    EXPECT_TRUE(root.showsSoon("steam-passes-list"));
    guestRoom->back();
    EXPECT_EQ(guestRoom->location()->route(), QStringLiteral("steam")) << "back leads to the Steam page";

    // The account's own room starts where it would have: the reminder was opened already.
    root.click("account-bar-sign-in");
    ASSERT_TRUE(root.showsSoon("login-guest"));
    RootWindow::run([&root] { root.application().accountService().login("alice@example.com", u"pw"); });
    ASSERT_TRUE(root.showsSoon("account-bar-sign-out"));
    djmax::ui::DjmaxRoomController* accountRoom = currentRoom(root.engine(), guestRoom);
    ASSERT_NE(accountRoom, nullptr);
    EXPECT_NE(accountRoom->location()->route(), QStringLiteral("steam-passes"));

    // A second reminder is a request of its own: having used up the first must not keep the new
    // room from following this one.
    openReminder(*center);
    ASSERT_TRUE(pumpUntil([&] { return accountRoom->location()->route() == QStringLiteral("steam-passes"); }));
}

// The account bar wears the rooms' palette. A room made after a sign-in on a light desktop starts
// light and shows its first palettes at once, so the bar never flashes the dark default meanwhile.
TEST(RoomRequests, TheAccountBarStaysLightThroughASignInOnALightDesktop)
{
    testing::AppTestEnvironment surroundings;
    surroundings.accountService.addAccount({ kAlice, "alice@example.com", account::deriveCredential(u"pw") });
    account::AccountBinding::forApp()->guestMode(true);
    RootWindow root(surroundings);
    ASSERT_TRUE(root.showsSoon("djmax-room"));
    root.passGuide();
    root.click("account-bar-sign-in");
    ASSERT_TRUE(root.showsSoon("login-guest"));
    RootWindow::run([&root] { root.application().accountService().login("alice@example.com", u"pw"); });
    ASSERT_TRUE(root.showsSoon("account-bar-sign-out"));
    // Every frame of the room's first half second.
    float darkest = 1;
    (void)pumpUntil(
        [&] {
            // The bar can be absent at the moment of a poll, so such a poll is passed over.
            // `darkest` starts at 1, the highest lightness, and only falls: a single sample of 0.1
            // among light ones leaves 0.1 and fails the check below.
            if (const QQuickItem* bar = root.itemInWindow("account-bar-surface")) {
                darkest = std::min(darkest, bar->property("color").value<QColor>().lightnessF());
            }
            // Never satisfied on purpose, so that the pump samples for the full 500 ms; its result
            // is dropped for the same reason.
            return false;
        },
        std::chrono::milliseconds(500));
    EXPECT_GT(darkest, 0.5);
}

RoomScreenServices pagesWithAbout(bool about)
{
    RoomScreenServices services;
    if (about) {
        using AboutScreen = ::ui::room::PageScreen<djmax::ui::DjmaxRoomContext>;
        // Adds a screen that owns the `about` route to the pages the room gets from the app; with
        // `about` false the services stay as they are by default.
        services.more.push_back(std::make_shared<AboutScreen>(QStringLiteral("about"),
            std::vector<AboutScreen::Route> { { QStringLiteral("about"), QUrl(QStringLiteral("qrc:/about.qml")) } }));
    }
    return services;
}

TEST(RoomRequests, AnActivationFromOutsideOpensTheAboutPageOfThePersonalPages)
{
    // The personal pages every room of the app places hold the About page.
    core::StateFlow<std::int64_t> opens { 0 };
    // The mount watches this counter through the pointer, so it is declared first and outlives the
    // mounted room.
    MountedRoom mounted(RoomScreenServices {}, &opens);
    djmax::ui::DjmaxRoomController* room = mounted.open();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->location()->route(), QStringLiteral("home"));
    EXPECT_TRUE(room->hasRoutePage(QStringLiteral("about")));

    // A rising count and not a flag: each activation gives a value that differs from the last, so
    // a repeated one would still be seen as a change.
    opens.update([](std::int64_t count) { return count + 1; });
    // The count reaches the room through Main.
    ASSERT_TRUE(drainMain());
    EXPECT_EQ(room->location()->route(), QStringLiteral("about"));
}

TEST(RoomRequests, ARequestMadeWhileNoRoomShowsOpensTheNextRoomAndNoLaterOne)
{
    core::StateFlow<std::int64_t> opens { 0 };
    MountedRoom mounted(pagesWithAbout(true), &opens);
    ASSERT_TRUE(drainMain());
    // No room is open yet, so the reminder has nowhere to go and must be kept. The drains before
    // and after let the calls queued on Main run, so the request has arrived by the time the first
    // room opens.
    openReminder(mounted.center());
    ASSERT_TRUE(drainMain());

    djmax::ui::DjmaxRoomController* first = mounted.open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->location()->route(), QStringLiteral("steam-passes"));

    // The first room has to be gone so that `open()` makes another, which shows whether the
    // request was used up or merely read.
    mounted.close();
    djmax::ui::DjmaxRoomController* second = mounted.open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->location()->route(), QStringLiteral("home"));
}

/// Waits until what `mount` queued for itself so far has run: calls queued on one thread run in order.
void passQueuedCalls(RoomMount& mount)
{
    bool reached = false;
    // With `mount` as its context the call joins the queue of the mount's thread, behind what was
    // posted earlier. Tests use this where nothing should change: an unchanged route cannot be
    // polled for, so they let a late hand-over have its chance first.
    QMetaObject::invokeMethod(
        &mount, [&reached] { reached = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(pumpUntil([&] { return reached; }));
}

TEST(RoomRequests, ASignInTargetLeadsOneRoomOfItsGameToItsPageOnce)
{
    core::StateFlow<std::int64_t> opens { 0 };
    MountedRoom mounted(RoomScreenServices {}, &opens);
    // A target is a pair of game and page. Set before any room exists, it decides where the first
    // room starts.
    mounted.mount().setLoginTarget({ QStringLiteral("djmax"), QStringLiteral("account") });
    djmax::ui::DjmaxRoomController* first = mounted.open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->location()->route(), QStringLiteral("account"));
    // Leaves the target page by hand: if the hand-over still queued applied the target again, the
    // route would jump back to `account`.
    first->go(QStringLiteral("home"));
    passQueuedCalls(mounted.mount());
    EXPECT_EQ(first->location()->route(), QStringLiteral("home")) << "the queued hand-over finds the target handled";

    mounted.close();
    djmax::ui::DjmaxRoomController* second = mounted.open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->location()->route(), QStringLiteral("home")) << "one sign-in leads back once";

    // Targets of no room of this game, or of no game at all, leave the room where it is.
    for (const QStringList& target : { QStringList { QStringLiteral("osu"), QStringLiteral("api") },
             QStringList { QStringLiteral("all"), QStringLiteral("home") } }) {
        mounted.mount().setLoginTarget(target);
        passQueuedCalls(mounted.mount());
        EXPECT_EQ(second->location()->route(), QStringLiteral("home")) << target.join(u',').toStdString();
        EXPECT_EQ(second->location()->game(), QStringLiteral("djmax"));
    }

    // A new target reaches the room on screen.
    mounted.mount().setLoginTarget({ QStringLiteral("djmax"), QStringLiteral("theme") });
    // Here the route does change, so polling for it is enough.
    EXPECT_TRUE(pumpUntil([&] { return second->location()->route() == QStringLiteral("theme"); }));
}

// A sign-in asked for on a community room's page opens that room over the signed-in rooms, with the
// rooms inside it closed, while the game room shows its home.
TEST(RoomRequests, ASignInFromACommunityRoomsPageOpensThatRoom)
{
    // `room` is a key of the `open` map below. It need not equal the page asked for: `community`
    // opens the room listed as `site`.
    struct Case {
        QStringList target;
        const char* room;
    };
    for (const Case& at : std::vector<Case> { { { QStringLiteral("all"), QStringLiteral("inbox") }, "inbox" },
             { { QStringLiteral("osu"), QStringLiteral("lobby") }, "lobby" },
             { { QStringLiteral("djmax"), QStringLiteral("community") }, "site" },
             { { QStringLiteral("djmax"), QStringLiteral("events") }, "events" } }) {
        SCOPED_TRACE(at.room);
        // A new mount for each case, so that no community room is still open from the case before.
        MountedRoom mounted(RoomScreenServices {}, nullptr);
        mounted.accountService().addAccount({ kAlice, "alice@example.com", account::deriveCredential(u"pw") });
        RootWindow::run([&] { mounted.application().accountService().login("alice@example.com", u"pw"); });
        RoomMount& mount = mounted.mount();
        // Set after the login and before the room opens, so that the signed-in room's opening is
        // what picks the target up.
        mount.setLoginTarget(at.target);
        djmax::ui::DjmaxRoomController* room = mounted.open(kAlice);
        ASSERT_NE(room, nullptr);
        // Each entry asks the mount afresh when called, because a room may be null at first and
        // appear later; null counts as closed.
        const std::map<std::string, std::function<bool()>> open {
            { "inbox", [&] { return mount.inbox() != nullptr && mount.inbox()->open(); } },
            { "lobby", [&] { return mount.lobby() != nullptr && mount.lobby()->open(); } },
            { "site", [&] { return mount.site() != nullptr && mount.site()->open(); } },
            { "events", [&] { return mount.events() != nullptr && mount.events()->open(); } },
        };
        ASSERT_TRUE(pumpUntil(open.at(at.room)));
        // The expected room is open by now, but another could still be opened by a queued call, so
        // those run before the closed ones are checked.
        passQueuedCalls(mount);
        for (const auto& [name, shown] : open) {
            // Exactly one entry may be true. For the `lobby` case that means `inbox`, `site` and
            // `events` all have to answer false.
            EXPECT_EQ(shown(), name == at.room) << name;
        }
        EXPECT_EQ(room->location()->route(), QStringLiteral("home"));
        // The target's game differs from that of the mounted room here, so the lobby must take its
        // game from the target and not from the room behind it.
        if (std::string(at.room) == "lobby") {
            EXPECT_EQ(mount.lobby()->game(), QStringLiteral("osu")) << "the lobby of the game it was asked from";
        }
    }
}

} // namespace
} // namespace app
