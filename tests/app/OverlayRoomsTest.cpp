#include "AppTestEnvironment.h"
#include "RootWindow.h"

#include "account/AccountBinding.h"
#include "app/RoomMount.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "support/qt/PumpUntil.h"
#include "ui/room/OverlayRoom.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <string>

namespace app {
namespace {

using testing::RootWindow;
using testing_support::pumpUntil;

class OverlayRooms : public ::testing::Test {
protected:
    void SetUp() override { account::AccountBinding::forApp()->guestMode(true); }

    /// The guest's rooms on screen, past the first-run guide.
    void enter(RootWindow& root)
    {
        ASSERT_TRUE(pumpUntil([&] {
            const djmax::ui::DjmaxRoomController* room = RoomMount::of(root.engine())->room();
            return room != nullptr && root.shows("djmax-room") && !room->guide()->loading();
        }));
        root.passGuide();
    }

    [[nodiscard]] static ui::room::OverlayRoom* room(RootWindow& root, const QString& name)
    {
        for (ui::room::OverlayRoom* overlay : RoomMount::of(root.engine())->overlays()) {
            if (overlay->name() == name) {
                return overlay;
            }
        }
        return nullptr;
    }

    testing::AppTestEnvironment surroundings;
};

TEST_F(OverlayRooms, TheRoomsStackFromTheLobbyOutsideToTheEventsInside)
{
    RootWindow root(surroundings);
    ASSERT_NO_FATAL_FAILURE(enter(root));
    QStringList names;
    for (const ui::room::OverlayRoom* overlay : RoomMount::of(root.engine())->overlays()) {
        names.append(overlay->name());
    }
    EXPECT_EQ(names,
        QStringList({ QStringLiteral("lobby"), QStringLiteral("community"), QStringLiteral("inbox"),
            QStringLiteral("events") }));

    // An outer room covers an inner one, which shows again when the outer one closes.
    room(root, QStringLiteral("events"))->openRoom();
    ASSERT_TRUE(root.settles("events-page"));
    room(root, QStringLiteral("lobby"))->openRoom();
    ASSERT_TRUE(root.settles("lobby-page"));
    EXPECT_TRUE(pumpUntil([&] { return !root.shows("events-page"); })) << "the lobby lies over the events";
    room(root, QStringLiteral("lobby"))->closeRoom();
    EXPECT_TRUE(pumpUntil([&] { return !root.shows("lobby-page") && root.shows("events-page"); }));
    room(root, QStringLiteral("events"))->closeRoom();
    EXPECT_TRUE(pumpUntil([&] { return !root.shows("events-page"); }));
}

// Each room's page comes over the game rooms while it is open, goes when it closes (by its own
// close or by Esc) and is built afresh at the next opening.
TEST_F(OverlayRooms, EachOpeningBuildsThePageAfreshAndEscClosesIt)
{
    RootWindow root(surroundings);
    ASSERT_NO_FATAL_FAILURE(enter(root));
    for (const char* name : { "lobby", "community", "inbox", "events" }) {
        SCOPED_TRACE(name);
        ui::room::OverlayRoom* overlay = room(root, QString::fromUtf8(name));
        ASSERT_NE(overlay, nullptr);
        const std::string page = std::string(name) + "-page";

        overlay->openRoom();
        ASSERT_TRUE(root.settles(page.c_str()));
        QPointer<QQuickItem> first = root.shownItem(page.c_str());
        EXPECT_FALSE(root.shows("djmax-room")) << "the page covers the game room";
        overlay->closeRoom();
        ASSERT_TRUE(pumpUntil([&] { return !root.shows(page.c_str()) && root.shows("djmax-room"); }));

        overlay->openRoom();
        ASSERT_TRUE(root.settles(page.c_str()));
        EXPECT_TRUE(first.isNull()) << "the page of the last opening stays gone";
        QTest::keyClick(root.shownItem(page.c_str())->window(), Qt::Key_Escape);
        ASSERT_TRUE(pumpUntil([&] { return !overlay->open(); })) << "Esc closes the room";
        ASSERT_TRUE(pumpUntil([&] { return !root.shows(page.c_str()) && root.shows("djmax-room"); }));
    }
}

} // namespace
} // namespace app
