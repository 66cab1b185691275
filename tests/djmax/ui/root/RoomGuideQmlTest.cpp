#include "RoomView.h"
#include "djmax/ui/context/TestRoom.h"

#include "djmax/ui/root/DjmaxRoomController.h"

#include "support/ManualLoop.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace djmax::ui::testing {
namespace {

using testing_support::findItem;
using testing_support::pumpUntil;

TEST(RoomGuideQmlTest, TheHostsGuideTakesTheRoomsPlaceUntilItFinishes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString guideFile = dir.filePath(QStringLiteral("Guide.qml"));
    {
        QFile file(guideFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { objectName: \"test-guide\"; property QtObject room; property QtObject view; "
                   "property bool replay }\n");
    }
    RoomServices room;
    room.backend->publish(initializedData());
    DjmaxRoomController::Options options { "graph-1", { "djmax" }, false };
    options.guideEnabled = true;
    DjmaxRoomController controller(
        room.services(), { std::make_shared<GuideScreen>(QUrl::fromLocalFile(guideFile), false) }, options);
    room.loop.runUntilIdle();
    RoomView view(controller);
    ASSERT_NE(view.root(), nullptr) << view.error().toStdString();
    QQuickItem* chrome = findItem(view.root(), QStringLiteral("room-chrome"));
    ASSERT_NE(chrome, nullptr);
    EXPECT_TRUE(chrome->isVisible());
    EXPECT_EQ(findItem(view.root(), QStringLiteral("test-guide")), nullptr);

    controller.go(QStringLiteral("favorites"));
    controller.guide()->replay();
    QQuickItem* guide = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (guide = findItem(view.root(), QStringLiteral("test-guide"))) != nullptr; }));
    EXPECT_EQ(guide->property("room").value<QObject*>(), &controller);
    EXPECT_TRUE(guide->property("replay").toBool());
    EXPECT_FALSE(chrome->isVisible());
    // Back belongs to the guide while it shows: the room's route stays.
    QTest::keyClick(&view.window(), Qt::Key_Escape);
    // Whatever the key set off has run: the key's own handling, what it posted to Qt's loop and to
    // the room's Main.
    QCoreApplication::sendPostedEvents();
    room.loop.runUntilIdle();
    EXPECT_EQ(controller.location()->route(), QStringLiteral("favorites"));

    controller.guide()->finish();
    EXPECT_TRUE(pumpUntil([&] { return findItem(view.root(), QStringLiteral("test-guide")) == nullptr; }));
    EXPECT_TRUE(chrome->isVisible());
    QTest::keyClick(&view.window(), Qt::Key_Escape);
    EXPECT_TRUE(pumpUntil([&] { return controller.location()->route() == QStringLiteral("home"); }));
}

} // namespace
} // namespace djmax::ui::testing
