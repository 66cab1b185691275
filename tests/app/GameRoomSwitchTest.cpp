/*
 * Drives a complete RootWindow from the DJMAX room to the osu! room and back, and checks what
 * shows, what is kept and what goes away. A test first waits for the DJMAX room through
 * djmaxRoom(), then picks a game with choose() or chooseFromMenu(), then waits with settlesIn(),
 * since a switch runs behind a cover and ends some time after the choice. Item names tell what is
 * on screen, while RoomMount gives the controllers behind it. The fixture's environment outlives
 * the windows made in a test, so a second window starts from what the first one left.
 */
#include "AppTestEnvironment.h"
#include "RootWindow.h"

#include "account/AccountBinding.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "app/RoomMount.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "osu/ui/root/OsuRoomController.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include <string>
#include <string_view>

namespace app {
namespace {

using testing::RootWindow;
using testing_support::pumpUntil;

/// Chooses game `game` in the game selector shown now, as a tap on its menu entry does.
void choose(RootWindow& root, const char* game)
{
    QQuickItem* button = root.shownItem("game-selector-button");
    // A failed ASSERT leaves this helper only. The calling test goes on unless it wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(button, nullptr) << "no selector in the header shown";
    QQuickItem* selector = button->parentItem();
    // The method is looked up by name at run time, on the button's visual parent. If the parent
    // has no `selected` that takes one QString, the call returns false and the helper fails here.
    ASSERT_TRUE(QMetaObject::invokeMethod(selector, "selected", Q_ARG(QString, QString::fromUtf8(game))));
}

/// Waits until the room of `game` shows with no cover over it.
bool settlesIn(RootWindow& root, const char* room)
{
    // Both conditions are read in the same poll, because a room can already be shown while the
    // cover still lies over it. Waiting for the absent cover alone could succeed too early, before
    // the cover has come in.
    return pumpUntil([&] { return root.shownItem(room) != nullptr && root.shownItem("room-switch") == nullptr; });
}

/// The DJMAX room of a new data space, once its first-run guide is passed.
djmax::ui::DjmaxRoomController* djmaxRoom(RootWindow& root)
{
    djmax::ui::DjmaxRoomController* room = nullptr;
    // EXPECT is used since ASSERT needs a function that returns void. After a timeout the pointer
    // may still be null, which is why callers check the result themselves.
    EXPECT_TRUE(pumpUntil([&] {
        // Fetched anew on every poll: the room is null until it has been mounted, and the null
        // test must come before guide() is called on it.
        room = RoomMount::of(root.engine())->room();
        return room != nullptr && root.shows("djmax-room") && !room->guide()->loading();
    }));
    root.passGuide();
    return room;
}

class GameRoomSwitch : public ::testing::Test {
protected:
    // Runs after `surroundings` is built and before the test body makes its window, so the window
    // starts in guest mode. A test that needs the sign-in screen first has to turn this off before
    // creating its RootWindow.
    void SetUp() override { account::AccountBinding::forApp()->guestMode(true); }

    testing::AppTestEnvironment surroundings;
};

TEST_F(GameRoomSwitch, TheGuestGoesToTheOsuRoomBehindTheCoverAndASecondSwitchMeanwhileIsIgnored)
{
    RootWindow root(surroundings);
    ASSERT_NE(djmaxRoom(root), nullptr);
    choose(root, "osu");
    // The second choice has to fall in the middle of the first switch, so the test waits for the
    // cover before it chooses again. Without this wait it would not be certain that a switch was
    // under way.
    ASSERT_TRUE(pumpUntil([&] { return root.shownItem("room-switch") != nullptr; })) << "the cover comes in";
    choose(root, "djmax");
    ASSERT_TRUE(settlesIn(root, "osu-room"));
    EXPECT_EQ(RoomMount::of(root.engine())->room()->location()->game(), QStringLiteral("osu"))
        << "the second switch was dropped";
    EXPECT_FALSE(root.shows("djmax-room"));
    EXPECT_NE(root.shownItem("osu-tab-bar"), nullptr);
    EXPECT_NE(root.shownItem("game-selector-button"), nullptr) << "the selector sits in the osu! header";

    choose(root, "djmax");
    ASSERT_TRUE(settlesIn(root, "djmax-room"));
    // Leaving takes the controller away, so a pointer from osuRoom() must not be kept across a
    // switch to DJMAX.
    EXPECT_EQ(RoomMount::of(root.engine())->osuRoom(), nullptr) << "the osu! room goes with its leaving";
}

TEST_F(GameRoomSwitch, TheOsuTabAndPageSurviveASwitchToDjmaxAndBack)
{
    RootWindow root(surroundings);
    ASSERT_NE(djmaxRoom(root), nullptr);
    choose(root, "osu");
    ASSERT_TRUE(settlesIn(root, "osu-room"));
    osu::ui::OsuRoomController* osu = RoomMount::of(root.engine())->osuRoom();
    ASSERT_NE(osu, nullptr);
    osu->selectTab(2);
    osu->go(QStringLiteral("about"));

    choose(root, "djmax");
    ASSERT_TRUE(settlesIn(root, "djmax-room"));
    // The host numbers tabs differently from the room: the tab chosen as 2 above is kept as 8 here
    // and reads as 2 again after the return.
    EXPECT_EQ(RoomMount::of(root.engine())->room()->roomTab(QStringLiteral("osu")), 8) << "the host keeps the tab";
    choose(root, "osu");
    ASSERT_TRUE(settlesIn(root, "osu-room"));
    // The earlier pointer belongs to the room that was left, so the controller is fetched again
    // before use.
    osu = RoomMount::of(root.engine())->osuRoom();
    ASSERT_NE(osu, nullptr);
    EXPECT_EQ(osu->tab(), 2);
    EXPECT_EQ(osu->route(), QStringLiteral("about")) << "the page it stood on comes back";
    // Going back from "about" must reach the tools of tab 2, which shows that the tab under the
    // page was restored as well as the page itself.
    osu->back();
    EXPECT_TRUE(pumpUntil([&] { return root.shownItem("osu-tools") != nullptr; }));
}

TEST_F(GameRoomSwitch, TheGuestIsAskedToSignInOnTheScoresTab)
{
    RootWindow root(surroundings);
    ASSERT_NE(djmaxRoom(root), nullptr);
    choose(root, "osu");
    ASSERT_TRUE(settlesIn(root, "osu-room"));
    RoomMount::of(root.engine())->osuRoom()->selectTab(1);
    ASSERT_TRUE(pumpUntil([&] { return root.shownItem("login-required") != nullptr; }));
    // The profile tab opens for the same guest, so the request to sign in belongs to the scores
    // tab and not to the whole room.
    RoomMount::of(root.engine())->osuRoom()->selectTab(3);
    EXPECT_TRUE(pumpUntil([&] { return root.shownItem("osu-mine-profile") != nullptr; }));
}

TEST_F(GameRoomSwitch, TheLastRoomOpensAgainAtTheNextStart)
{
    {
        // The inner scope destroys the first window before the second is made, as quitting and
        // starting again would. `surroundings` lives on and carries the last game across.
        RootWindow root(surroundings);
        ASSERT_NE(djmaxRoom(root), nullptr);
        choose(root, "osu");
        ASSERT_TRUE(settlesIn(root, "osu-room"));
    }
    RootWindow root(surroundings);
    // djmaxRoom() cannot be used here, as it waits for the DJMAX room, and this start must open
    // the osu! one.
    EXPECT_TRUE(pumpUntil([&] { return root.shownItem("osu-room") != nullptr; }))
        << "lastGame \"osu\" reopens the room";
    EXPECT_FALSE(root.shows("djmax-room"));
}

TEST_F(GameRoomSwitch, AnAccountRefusedOsuGetsTheRestrictedPanelWhichLeadsBack)
{
    // Undoes the guest mode of SetUp before the window exists, so that the window opens on the
    // sign-in screen.
    account::AccountBinding::forApp()->guestMode(false);
    // The account's own permissions decide the outcome: "game.djmax" is true and "game.osu" false,
    // so DJMAX opens after sign-in and the switch to osu! ends at the restricted panel.
    surroundings.accountService.addAccount(
        { "c0c00000-0000-4000-8000-000000000003", "carol@example.com", account::deriveCredential(u"pw"),
            R"({"game.djmax":true,"game.osu":false,"events.participate":true,"cloud.backup":false,)"
            R"("community.use":true,"community.post":true,"lobby.use":true})" });
    surroundings.accountService.serveSignInFlows();
    RootWindow root(surroundings);
    ASSERT_TRUE(root.showsSoon("login-guest"));
    RootWindow::run([&root] { root.application().accountService().login("carol@example.com", u"pw"); });
    ASSERT_NE(djmaxRoom(root), nullptr);

    choose(root, "osu");
    ASSERT_TRUE(settlesIn(root, "restricted-panel"));
    EXPECT_EQ(root.shownItem("osu-room"), nullptr);
    QQuickItem* open = root.shownItem("restricted-open-djmax");
    ASSERT_NE(open, nullptr);
    QMetaObject::invokeMethod(open, "clicked");
    EXPECT_TRUE(settlesIn(root, "djmax-room"));
    EXPECT_EQ(root.shownItem("restricted-panel"), nullptr);
}

TEST_F(GameRoomSwitch, ASignInAskedForFromAnOsuPageComesBackToThatPage)
{
    surroundings.accountService.addAccount(
        { "a11ce000-0000-4000-8000-000000000001", "alice@example.com", account::deriveCredential(u"pw") });
    surroundings.accountService.serveSignInFlows();
    RootWindow root(surroundings);
    ASSERT_NE(djmaxRoom(root), nullptr);
    choose(root, "osu");
    ASSERT_TRUE(settlesIn(root, "osu-room"));
    RoomMount::of(root.engine())->osuRoom()->go(QStringLiteral("api"));
    ASSERT_TRUE(pumpUntil([&] { return root.shownItem("login-required-button") != nullptr; }));
    QMetaObject::invokeMethod(root.shownItem("login-required-button"), "clicked");
    ASSERT_TRUE(root.showsSoon("login-guest"));
    RootWindow::run([&root] { root.application().accountService().login("alice@example.com", u"pw"); });

    // The controller is fetched in every poll because the sign-in may replace the room, and it can
    // be null in between. The route is read only after that check.
    ASSERT_TRUE(pumpUntil([&] {
        osu::ui::OsuRoomController* osu = RoomMount::of(root.engine())->osuRoom();
        return osu != nullptr && osu->route() == QStringLiteral("api") && root.shownItem("osu-room") != nullptr;
    }));
    osu::ui::OsuRoomController* osu = RoomMount::of(root.engine())->osuRoom();
    EXPECT_FALSE(osu->guest());
    // "home" must lie under "api", otherwise the page would be back but a step back from it would
    // have nowhere to go.
    EXPECT_EQ(osu->stack(), (QStringList { QStringLiteral("home"), QStringLiteral("api") }));
}

/// Clicks the middle of `target` with the mouse.
void clickOn(QQuickItem* target)
{
    ASSERT_NE(target, nullptr);
    // Mouse events go to a point in the window, so the item's centre is mapped to the scene first.
    // An unscaled 40 by 20 item at (100, 50) is clicked at (120, 60).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(target->window(), Qt::LeftButton, {}, centre.toPoint());
}

/// Chooses game `game` from the game selector's menu with the mouse.
void chooseFromMenu(RootWindow& root, const char* game)
{
    clickOn(root.shownItem("game-selector-button"));
    const std::string entry = std::string("game-entry:") + game;
    // A click hits whatever lies at the point, so the entry has to be in place before its centre
    // is taken.
    ASSERT_TRUE(root.settles(entry.c_str()));
    clickOn(root.itemInWindow(entry.c_str()));
}

TEST_F(GameRoomSwitch, TheRoomThatComesToTheFrontHearsTheBackKeys)
{
    RootWindow root(surroundings);
    ASSERT_NE(djmaxRoom(root), nullptr);
    // The last step enters osu! a second time, so the keys below are tried on a room that was left
    // and opened again, not on the first one.
    for (const char* game : { "osu", "djmax", "osu" }) {
        ASSERT_NO_FATAL_FAILURE(chooseFromMenu(root, game));
        ASSERT_TRUE(settlesIn(root, std::string_view(game) == "osu" ? "osu-room" : "djmax-room")) << game;
    }
    osu::ui::OsuRoomController* osu = RoomMount::of(root.engine())->osuRoom();
    ASSERT_NE(osu, nullptr);
    osu->selectTab(2);
    struct Tool {
        const char* route;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The second tool is opened from the home page, so it depends on the first key having led back
    // there. The two entries cover Escape and Alt+Left as back keys.
    for (const Tool tool :
        { Tool { "analysis", Qt::Key_Escape, Qt::NoModifier }, Tool { "preview", Qt::Key_Left, Qt::AltModifier } }) {
        const std::string row = std::string("osu-tool:") + tool.route;
        ASSERT_TRUE(root.settles(row.c_str()));
        clickOn(root.shownItem(row.c_str()));
        ASSERT_TRUE(pumpUntil([&] { return osu->route() == QString::fromUtf8(tool.route); }));
        // The key is sent to the window and not to an item, so it reaches the room only if the
        // room took keyboard focus when it came to the front.
        QTest::keyClick(root.shownItem("osu-room")->window(), tool.key, tool.modifiers);
        EXPECT_TRUE(pumpUntil([&] { return osu->route() == QStringLiteral("home"); })) << tool.route;
    }
}

} // namespace
} // namespace app
