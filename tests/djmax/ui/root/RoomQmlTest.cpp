#include "djmax/ui/context/TestRoom.h"

#include "djmax/ui/root/DjmaxRoomController.h"

#include "support/ManualLoop.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <memory>

namespace djmax::ui::testing {
namespace {

using testing_support::findItem;
using testing_support::pumpUntil;

/// The room in a window of its own, inside the desktop's back sources, over a backend in memory.
struct RoomScene : RoomServices {
    RoomScene()
    {
        controller = std::make_unique<DjmaxRoomController>(
            services(), DjmaxScreens {}, DjmaxRoomController::Options { "graph-1", { "djmax" }, false });
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Scorvane.Design
            import Scorvane.Djmax.Room
            BackInput {
                id: input
                property DjmaxRoomController controller
                width: 420
                height: 760
                focus: true
                DjmaxRoom {
                    anchors.fill: parent
                    controller: input.controller
                }
            }
        )",
            QUrl());
        root.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            { { QStringLiteral("controller"), QVariant::fromValue(controller.get()) } })));
        errors = component.errorString();
        if (root != nullptr) {
            window.resize(420, 760);
            root->setParentItem(window.contentItem());
            window.show();
            root->forceActiveFocus();
        }
    }

    [[nodiscard]] QString pageName() const
    {
        QQuickItem* chrome = findItem(root.get(), QStringLiteral("room-chrome"));
        if (chrome == nullptr) {
            return {};
        }
        const bool home = controller->route() == QStringLiteral("home");
        auto* page = chrome->property(home ? "tabPageItem" : "routePageItem").value<QQuickItem*>();
        return page == nullptr ? QString() : page->objectName();
    }

    void tapTab(int value)
    {
        QQuickItem* tab = findItem(root.get(), QStringLiteral("tab:") + QString::number(value));
        ASSERT_NE(tab, nullptr);
        const QPointF centre = tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    std::unique_ptr<DjmaxRoomController> controller;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QString errors;
};

TEST(RoomQmlTest, TabsShowTheirPagesAndBackKeysLeaveARoute)
{
    RoomScene scene;
    ASSERT_NE(scene.root, nullptr) << scene.errors.toStdString();
    ASSERT_TRUE(pumpUntil([&] { return scene.pageName() == QStringLiteral("page:home:3"); }));

    for (const int value : { 0, 1, 4, 2, 3 }) {
        scene.tapTab(value);
        ASSERT_TRUE(pumpUntil([&] { return scene.controller->tab() == value; })) << value;
        EXPECT_TRUE(pumpUntil([&] {
            return scene.pageName() == QStringLiteral("page:home:") + QString::number(value);
        })) << value;
    }

    scene.controller->go(QStringLiteral("favorites"));
    ASSERT_TRUE(pumpUntil([&] { return scene.pageName() == QStringLiteral("page:favorites"); }));
    QTest::keyClick(&scene.window, Qt::Key_Escape);
    EXPECT_TRUE(pumpUntil([&] { return scene.controller->route() == QStringLiteral("home"); }));

    scene.controller->go(QStringLiteral("help-detail"));
    QTest::keyClick(&scene.window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(pumpUntil([&] { return scene.controller->route() == QStringLiteral("help"); }));
}

TEST(RoomQmlTest, TheRoomRendersItsPageAndTabBar)
{
    RoomScene scene;
    ASSERT_NE(scene.root, nullptr) << scene.errors.toStdString();
    ASSERT_TRUE(pumpUntil([&] {
        return scene.pageName() == QStringLiteral("page:home:2") || scene.pageName() == QStringLiteral("page:home:3");
    }));
    scene.tapTab(2);
    ASSERT_TRUE(pumpUntil([&] { return scene.pageName() == QStringLiteral("page:home:2"); }));
    const QImage shot = scene.window.grabWindow();
    ASSERT_FALSE(shot.isNull());
    if (const QByteArray folder = qgetenv("SCORVANE_SCREENSHOT_DIR"); !folder.isEmpty()) {
        shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/djmax-room.png"));
    }
    // The page and the bar draw text and icons over their backgrounds: far more than a couple of colours.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3) {
        for (int x = 0; x < shot.width(); x += 3) {
            colours.insert(shot.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 20);
    // The bar marks the selected tab alone.
    QQuickItem* mine = findItem(scene.root.get(), QStringLiteral("tab:2"));
    QQuickItem* home = findItem(scene.root.get(), QStringLiteral("tab:3"));
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(mine->property("chosen").toBool());
    EXPECT_FALSE(home->property("chosen").toBool());
}

} // namespace
} // namespace djmax::ui::testing
