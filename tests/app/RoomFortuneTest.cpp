/*
 * Runs the whole app window as a guest and checks where the daily fortune card can be opened, what
 * closes it and what survives a restart. Each test builds a window over the fixture's environment,
 * waits for the DJMAX room, then takes the header entry's controller from the "controller"
 * property of its visible item. That entry opens the dialog, and the items found in the window
 * tell whether the card is sealed or revealed. Controllers belong to the window they were found in
 * and must be looked up again after a restart.
 */
#include "AppTestEnvironment.h"
#include "RootWindow.h"

#include "account/AccountBinding.h"
#include "account/fortune/DailyFortuneStore.h"
#include "account/fortune/FortuneDraw.h"
#include "account/ui/fortune/FortuneActionController.h"
#include "account/ui/fortune/FortuneFaceController.h"
#include "app/RoomMount.h"
#include "core/AppDirectories.h"
#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "osu/ui/root/OsuRoomController.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <filesystem>
#include <string>

namespace app {
namespace {

using account::ui::FortuneActionController;
using account::ui::FortuneFaceController;
using testing::RootWindow;
using testing_support::pumpUntil;

/// The visible item named `name` anywhere in the window, the dialog's popup included.
QQuickItem* shownInWindow(RootWindow& root, const char* name)
{
    // The room's item only leads to its window. While there is no such item or window the answer
    // is null, so a wait for something to disappear is satisfied then too.
    QQuickItem* anchor = root.item("djmax-room");
    if (anchor == nullptr || anchor->window() == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> found;
    design::testing::collectItems(anchor->window()->contentItem(), QString::fromUtf8(name), found);
    for (QQuickItem* item : found) {
        // Visibility is checked up the whole parent chain, but opacity on the item alone, so an
        // item inside a faded parent still counts as shown.
        bool shown = item->opacity() > 0;
        for (const QQuickItem* at = item; at != nullptr && shown; at = at->parentItem()) {
            shown = at->isVisible();
        }
        if (shown) {
            return item;
        }
    }
    return nullptr;
}

/// The entry of the header shown, once it is active.
FortuneActionController* activeEntry(RootWindow& root, const char* name)
{
    // A timeout records a failure and still returns the last entry read, which may be null or not
    // yet active. ASSERT macros cannot be used in a function that returns a value, so the callers
    // assert on the pointer themselves.
    FortuneActionController* entry = nullptr;
    EXPECT_TRUE(pumpUntil([&] {
        QQuickItem* action = shownInWindow(root, name);
        entry = action != nullptr ? action->property("controller").value<FortuneActionController*>() : nullptr;
        return entry != nullptr && entry->active();
    }));
    return entry;
}

// Looks the face up as activeEntry does, but any controller will do, so null comes back only
// together with a recorded failure. The tests open the dialog first.
FortuneFaceController* shownFace(RootWindow& root)
{
    FortuneFaceController* face = nullptr;
    EXPECT_TRUE(pumpUntil([&] {
        QQuickItem* item = shownInWindow(root, "fortune-face");
        face = item != nullptr ? item->property("controller").value<FortuneFaceController*>() : nullptr;
        return face != nullptr;
    }));
    return face;
}

// Returns the mounted room once its item shows and its guide has finished loading, so that a
// passGuide call after it meets a guide already decided. The room is read from the mount again on
// each poll.
djmax::ui::DjmaxRoomController* shownDjmaxRoom(RootWindow& root)
{
    djmax::ui::DjmaxRoomController* room = nullptr;
    EXPECT_TRUE(pumpUntil([&] {
        room = RoomMount::of(root.engine())->room();
        return room != nullptr && root.shows("djmax-room") && !room->guide()->loading();
    }));
    return room;
}

class RoomFortune : public ::testing::Test {
protected:
    // Runs after the environment member is built and before a test creates its window, so the
    // window starts in guest mode.
    void SetUp() override { account::AccountBinding::forApp()->guestMode(true); }

    /// The guest's record file, in the private data directory, named by the digest of the guest
    /// space's owner key.
    [[nodiscard]] static std::filesystem::path guestRecord()
    {
        const std::string owner = "guest:" + account::AccountBinding::forApp()->guestStorageId();
        return std::filesystem::path(core::appDataDirectory()) / "daily-fortune"
            / account::fortune::recordFileName(owner);
    }

    // Outlives the windows a test body creates: a second window over it finds what the first one
    // stored. Each test gets a fixture object, and so an environment, of its own.
    testing::AppTestEnvironment surroundings;
};

TEST_F(RoomFortune, TheGuestsHomeHeaderOpensTheSealedCardAndARestartKeepsItRevealed)
{
    {
        // The enclosing block destroys the first window before the second is built, which is what
        // makes this a restart.
        RootWindow root(surroundings);
        djmax::ui::DjmaxRoomController* room = shownDjmaxRoom(root);
        ASSERT_NE(room, nullptr);
        // The new guest space's first-run guide stands in the room's place; the restart has none.
        root.passGuide();
        ASSERT_EQ(room->location()->tab(), djmax::ui::tabs::HOME);
        FortuneActionController* entry = activeEntry(root, "page-header-fortune");
        ASSERT_NE(entry, nullptr);
        EXPECT_NE(shownInWindow(root, "fortune-button"), nullptr);
        // The card and the home refresh share the hub's store of the guest space.
        const std::string owner = "guest:" + account::AccountBinding::forApp()->guestStorageId();
        EXPECT_EQ(entry->host()->store().get(), root.application().fortunes().forOwner(owner).get());
        entry->openDialog();
        ASSERT_TRUE(pumpUntil([&] { return shownInWindow(root, "fortune-seal") != nullptr; }));
        EXPECT_FALSE(std::filesystem::exists(guestRecord())) << "opening the card writes nothing";
        FortuneFaceController* face = shownFace(root);
        ASSERT_NE(face, nullptr);
        face->reveal();
        ASSERT_TRUE(pumpUntil([&] { return shownInWindow(root, "fortune-revealed") != nullptr; }));
        // Checked without waiting: the record has to be written by the time the revealed face
        // shows.
        EXPECT_TRUE(std::filesystem::exists(guestRecord()));
        EXPECT_FALSE(entry->link()->candidates()->empty()) << "the library's songs are the candidates";
        entry->close();
        // Not on the library's page.
        room->selectTab(djmax::ui::tabs::LIBRARY);
        EXPECT_TRUE(pumpUntil([&] { return shownInWindow(root, "page-header-fortune") == nullptr; }));
    }
    RootWindow root(surroundings);
    djmax::ui::DjmaxRoomController* room = shownDjmaxRoom(root);
    ASSERT_NE(room, nullptr);
    // The first window was left on the library tab, where the entry is not offered, so the home
    // tab is chosen explicitly instead of relying on the tab a restart begins with.
    room->selectTab(djmax::ui::tabs::HOME);
    FortuneActionController* entry = activeEntry(root, "page-header-fortune");
    ASSERT_NE(entry, nullptr);
    entry->openDialog();
    EXPECT_TRUE(pumpUntil([&] { return shownInWindow(root, "fortune-revealed") != nullptr; }))
        << "the day's card comes back revealed";
    // Asked only after the revealed face has shown, since a dialog still opening would have no
    // seal either.
    EXPECT_EQ(shownInWindow(root, "fortune-seal"), nullptr);
}

// Two panes keep the home beside a page opened from it: its header's button still opens the card,
// and Esc closes it again.
TEST_F(RoomFortune, TheHomeHeaderOpensTheCardBesideAPageInTwoPanes)
{
    RootWindow root(surroundings);
    root.resize({ 1400, 900 });
    djmax::ui::DjmaxRoomController* room = shownDjmaxRoom(root);
    ASSERT_NE(room, nullptr);
    root.passGuide();
    // The page must not be opened before the layout has two panes, as in a single pane it would
    // cover the home and its header.
    ASSERT_TRUE(pumpUntil([&] { return room->layout()->twoPane(); }));
    room->go(QStringLiteral("account"));
    ASSERT_TRUE(pumpUntil([&] { return root.shownItem("account-route") != nullptr; }));
    ASSERT_EQ(room->location()->tab(), djmax::ui::tabs::HOME);
    ASSERT_NE(activeEntry(root, "page-header-fortune"), nullptr);

    // A real click, unlike openDialog in the other tests, also proves that the button can be
    // reached while the page is open beside it.
    root.click("fortune-button");
    ASSERT_TRUE(pumpUntil([&] { return shownInWindow(root, "fortune-seal") != nullptr; }));
    QTest::keyClick(root.item("djmax-room")->window(), Qt::Key_Escape);
    EXPECT_TRUE(pumpUntil([&] { return shownInWindow(root, "fortune-dialog") == nullptr; }));
    // Read once the dialog is gone: had the page taken the key as well, the route would no longer
    // be "account".
    EXPECT_EQ(room->location()->route(), QStringLiteral("account")) << "Esc closed the card, not the page";
}

// Reaches the osu room through the DJMAX room's own game switch, so the DJMAX room has to be
// mounted first.
TEST_F(RoomFortune, TheOsuRoomsFirstTabOffersTheCardToo)
{
    RootWindow root(surroundings);
    ASSERT_NE(shownDjmaxRoom(root), nullptr);
    RoomMount::of(root.engine())->room()->switchGame(QStringLiteral("osu"));
    osu::ui::OsuRoomController* osu = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        osu = RoomMount::of(root.engine())->osuRoom();
        // A controller alone is not enough: the osu room's item must show and the "room-switch"
        // item be gone before the tabs are used.
        return osu != nullptr && root.shownItem("osu-room") != nullptr && root.shownItem("room-switch") == nullptr;
    }));
    osu->selectTab(0);
    FortuneActionController* entry = activeEntry(root, "osu-header-fortune");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->game(), QStringLiteral("osu"));
    entry->openDialog();
    EXPECT_TRUE(pumpUntil([&] { return shownInWindow(root, "fortune-seal") != nullptr; }));
    // The dialog is deliberately left open here, so its closing below can only follow from the
    // change of tab.
    osu->selectTab(2);
    EXPECT_TRUE(pumpUntil([&] { return shownInWindow(root, "osu-header-fortune") == nullptr; }));
    EXPECT_TRUE(pumpUntil([&] { return shownInWindow(root, "fortune-dialog") == nullptr; }))
        << "the entry leaving its page closes the card";
}

} // namespace
} // namespace app
