#include "AppRoom.h"

#include "djmax/ui/library/LibraryData.h"
#include "djmax/ui/library/LibraryRoom.h"
#include "djmax/ui/library/LibraryState.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomView.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

namespace app {
namespace {

using djmax::ui::DjmaxRoomController;
using testing_support::pumpUntil;

bool shownIn(QQuickItem* from, const QString& objectName)
{
    // List rows are visual children only, so the search follows the item tree.
    QList<QQuickItem*> found;
    design::testing::collectItems(from, objectName, found);
    return std::any_of(
        found.begin(), found.end(), [](const QQuickItem* i) { return i->isVisible() && i->width() > 0; });
}

// The pack link of a song's detail, through the app's page table and the room: the library opens on
// the pack, and the room's Esc brings back the detail with the library as it was.
TEST(RoomLibraryPlace, APackLinkOpensTheLibraryAndEscReturnsToTheDetail)
{
    fixtures::AppRoom app;
    app.publish(djmax::ui::test::libraryData());
    DjmaxRoomController& room = app.room();
    djmax::ui::LibraryState& library = *app.screen<djmax::ui::LibraryRoom>(djmax::ui::LibraryRoom::kScreen)->state();

    djmax::ui::testing::RoomView roomView(room, QSize(420, 760));
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickWindow& window = roomView.window();
    QQuickItem* const root = roomView.root();

    room.selectTab(0);
    library.setQuery(QStringLiteral("Dual"));
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, QStringLiteral("song-row:4")); }));
    room.open(4, QString(), QStringLiteral("home"), QStringLiteral("jacket"), 0);
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, QStringLiteral("detail-pack")); }));

    // What the detail's pack badge calls.
    library.openPack(QStringLiteral("VE"));
    EXPECT_EQ(room.location()->route(), QStringLiteral("home"));
    EXPECT_EQ(room.location()->tab(), 0);
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, QStringLiteral("pack-header:VE")); }));
    EXPECT_TRUE(library.query().isEmpty());

    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, QStringLiteral("detail-pack")); }));
    EXPECT_EQ(room.location()->route(), QStringLiteral("detail"));
    EXPECT_EQ(room.location()->songId(), 4);
    EXPECT_EQ(library.query(), QStringLiteral("Dual"));
    EXPECT_FALSE(library.grid());

    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return shownIn(root, QStringLiteral("song-row:4")); }));
    EXPECT_FALSE(room.location()->canGoBack());
}

} // namespace
} // namespace app
