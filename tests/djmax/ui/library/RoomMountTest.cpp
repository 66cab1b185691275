/*
 * Drives the library screen through a complete room: a test room holds the controller and a
 * backend, a view renders that controller in a window, and the test moves between the tab, the
 * detail page and the favourites. Input goes in through the controller, the library's state or an
 * item's signal, and the outcome is looked up by object name in the item tree. Pages follow
 * asynchronously, so each step pumps the event loop until its result shows before the next one
 * begins.
 */
#include "LibraryData.h"
#include "djmax/ui/context/TestRoom.h"
#include "djmax/ui/library/LibraryRoom.h"
#include "djmax/ui/library/LibraryRoomScreen.h"
#include "djmax/ui/library/LibraryState.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomView.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/harness/WidgetScene.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickWindow>

namespace djmax::ui {
namespace {

using testing_support::pumpUntil;

// False covers both a missing item and one that is hidden or has no width, so a negated call holds
// in either case. Visibility here includes the item's parents, but an item scrolled out of view
// still counts as shown.
bool shownIn(QQuickItem* from, const char* objectName)
{
    QList<QQuickItem*> found;
    design::testing::collectItems(from, QString::fromUtf8(objectName), found);
    return std::any_of(
        found.begin(), found.end(), [](const QQuickItem* i) { return i->isVisible() && i->width() > 0; });
}

// The library's screen in the DJMAX room as the app places it, and reached through the room.
TEST(RoomMount, TheRoomShowsTheLibraryTabTheDetailAndTheFavourites)
{
    testing::QtTestRoom harness({ std::make_shared<LibraryRoomScreen>() }, { "graph-1", { "djmax" }, false });
    AppData data = test::libraryData();
    harness.publish(data);
    DjmaxRoomController& room = *harness.controller;
    LibraryState* library = harness.screen<LibraryRoom>(LibraryRoom::kScreen)->state();

    // Tall enough that the detail's last panels are laid out without scrolling.
    djmax::ui::testing::RoomView roomView(room, QSize(420, 1600));
    // Every later lookup starts from the root, so the test stops here with the view's own error if
    // the page failed to load.
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickWindow& window = roomView.window();
    QQuickItem* const root = roomView.root();

    room.selectTab(0);
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, "song-row:4"); }));
    library->toggleDifficulty(QStringLiteral("NM"));
    // Waiting for row 1 as well as the loss of row 4 keeps a list that is briefly empty from
    // passing as a filtered one.
    ASSERT_TRUE(pumpUntil([&] { return !shownIn(root, "song-row:4") && shownIn(root, "song-row:1"); }));
    library->clearFilter();
    library->setNewest(false);
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, "song-row:4"); }));

    library->open(4, QString(), QStringLiteral("home"), QStringLiteral("jacket"), 0);
    // The route can change before the page's items exist, so both are awaited; the score check
    // that follows does not wait.
    ASSERT_TRUE(pumpUntil(
        [&] { return room.location()->route() == QStringLiteral("detail") && shownIn(root, "detail-title"); }));
    EXPECT_TRUE(shownIn(root, "score-rate"));
    EXPECT_TRUE(pumpUntil([&] { return shownIn(root, "detail-changes"); }));
    // No shipped feature values for this chart: the radar says so in place of the chart.
    EXPECT_TRUE(pumpUntil([&] { return shownIn(root, "chart-radar-empty"); }));
    QQuickItem* heart = nullptr;
    {
        QList<QQuickItem*> found;
        design::testing::collectItems(window.contentItem(), QStringLiteral("detail-favorite"), found);
        // Must be fatal, since taking the first element of an empty list is invalid.
        ASSERT_FALSE(found.isEmpty());
        heart = found.first();
    }
    // Emits the signal by name, so no mouse event or hit test is involved.
    QMetaObject::invokeMethod(heart, "clicked");
    // The store takes the favourite; the page follows the list it publishes.
    ASSERT_TRUE(pumpUntil([&] { return harness.backend->favorites() == std::vector<std::int32_t> { 4 }; }));
    data.favorites.push_back(FavoriteEntity { 4, "song 4" });
    harness.publish(data);
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, "detail-heart-filled"); }));

    room.go(QStringLiteral("favorites"));
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, "song-row:4"); }));
    const QImage frame = window.grabWindow();
    EXPECT_FALSE(frame.isNull());
    testing_support::keepRender(frame, QStringLiteral("library-room-favorites.png"));
}

} // namespace
} // namespace djmax::ui
