#include "djmax/ui/library/LibrarySource.h"
#include "djmax/ui/library/LibraryState.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/FakeRoomBackend.h"
#include "djmax/ui/root/RoomView.h"
#include "djmax/ui/root/RoomPages.h"
#include "LibraryData.h"
#include "support/ManualLoop.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/harness/WidgetScene.h"

#include "core/async/Scope.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickWindow>

namespace djmax::ui {
namespace {

using testing_support::pumpUntil;

bool shownIn(QQuickItem* from, const char* objectName)
{
    QList<QQuickItem*> found;
    design::testing::collectItems(from, QString::fromUtf8(objectName), found);
    return std::any_of(found.begin(), found.end(), [](const QQuickItem* i) { return i->isVisible() && i->width() > 0; });
}

// The library's pages put in the DJMAX room as the app does, and reached through the room.
TEST(RoomMount, TheRoomShowsTheLibraryTabTheDetailAndTheFavourites)
{
    testing_support::TestClock clock;
    testing_support::ManualLoop loop { clock };
    auto backend = std::make_shared<testing::FakeRoomBackend>();
    auto pages = std::make_shared<RoomPages>();
    pages->setTabPage(0, QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Library/LibraryTabPage.qml")));
    pages->setRoutePage(QStringLiteral("detail"), QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Library/DetailRoutePage.qml")));
    pages->setRoutePage(
        QStringLiteral("favorites"), QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Library/FavoritesRoutePage.qml")));
    AppData data = test::libraryData();
    backend->publish(data);
    DjmaxRoomController room(backend, pages, loop, clock, DjmaxRoomController::Options { "graph-1", { "djmax" }, false });

    LibrarySource source;
    source.setData(data);
    core::Scope scope([](std::exception_ptr) {});
    source.setFavoriteWrite(
        [&](const Song& song) {
            QMetaObject::invokeMethod(&source, [&, song] {
                AppData next = source.data();
                next.favorites.push_back(FavoriteEntity { song.title, song.name });
                source.setData(next);
            });
        },
        &scope);
    LibraryState* library = LibraryState::of(&room);
    library->setSource(&source);

    // Tall enough that the detail's last panels are laid out without scrolling.
    djmax::ui::testing::RoomView roomView(room, QSize(420, 1600));
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickWindow& window = roomView.window();
    QQuickItem* const root = roomView.root();

    room.selectTab(0);
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, "song-row:4"); }));
    library->toggleDifficulty(QStringLiteral("NM"));
    ASSERT_TRUE(pumpUntil([&] { return !shownIn(root, "song-row:4") && shownIn(root, "song-row:1"); }));
    library->clearFilter();
    library->setNewest(false);
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, "song-row:4"); }));

    library->open(4, QString(), QStringLiteral("home"), QStringLiteral("jacket"), 0);
    ASSERT_TRUE(pumpUntil([&] { return room.route() == QStringLiteral("detail") && shownIn(root, "detail-title"); }));
    EXPECT_TRUE(shownIn(root, "score-rate"));
    EXPECT_TRUE(pumpUntil([&] { return shownIn(root, "detail-changes"); }));
    // No shipped feature values for this chart: the radar says so in place of the chart.
    EXPECT_TRUE(pumpUntil([&] { return shownIn(root, "chart-radar-empty"); }));
    QQuickItem* heart = nullptr;
    {
        QList<QQuickItem*> found;
        design::testing::collectItems(window.contentItem(), QStringLiteral("detail-favorite"), found);
        ASSERT_FALSE(found.isEmpty());
        heart = found.first();
    }
    QMetaObject::invokeMethod(heart, "clicked");
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, "detail-heart-filled"); }));

    room.go(QStringLiteral("favorites"));
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, "song-row:4"); }));
    const QImage frame = window.grabWindow();
    EXPECT_FALSE(frame.isNull());
    frame.save(QDir::temp().filePath(QStringLiteral("scorvane-library-screens/room-favorites.png")));
}

} // namespace
} // namespace djmax::ui
