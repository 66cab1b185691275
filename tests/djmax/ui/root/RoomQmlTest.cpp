#include "djmax/ui/context/TestRoom.h"

#include "djmax/ui/root/DjmaxRoomController.h"

#include "ui/design/ThemePalette.h"

#include "support/ManualLoop.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace djmax::ui::testing {
namespace {

using testing_support::findItem;
using testing_support::pumpUntil;

/// The room in a window of its own, inside the desktop's back sources, over a backend in memory.
struct RoomScene : RoomServices {
    explicit RoomScene(QSize size = { 420, 760 })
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
            root->setSize(size);
            window.resize(size);
            root->setParentItem(window.contentItem());
            window.show();
            root->forceActiveFocus();
        }
    }

    [[nodiscard]] QQuickItem* tabPage() const
    {
        QQuickItem* chrome = findItem(root.get(), QStringLiteral("room-chrome"));
        return chrome == nullptr ? nullptr : chrome->property("tabPageItem").value<QQuickItem*>();
    }

    [[nodiscard]] QString pageName() const
    {
        QQuickItem* chrome = findItem(root.get(), QStringLiteral("room-chrome"));
        if (chrome == nullptr) {
            return {};
        }
        const bool home = controller->location()->route() == QStringLiteral("home");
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
        ASSERT_TRUE(pumpUntil([&] { return scene.controller->location()->tab() == value; })) << value;
        EXPECT_TRUE(pumpUntil([&] {
            return scene.pageName() == QStringLiteral("page:home:") + QString::number(value);
        })) << value;
    }

    scene.controller->go(QStringLiteral("favorites"));
    ASSERT_TRUE(pumpUntil([&] { return scene.pageName() == QStringLiteral("page:favorites"); }));
    QTest::keyClick(&scene.window, Qt::Key_Escape);
    EXPECT_TRUE(pumpUntil([&] { return scene.controller->location()->route() == QStringLiteral("home"); }));

    scene.controller->go(QStringLiteral("help-detail"));
    QTest::keyClick(&scene.window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(pumpUntil([&] { return scene.controller->location()->route() == QStringLiteral("help"); }));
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
    testing_support::keepRender(shot, QStringLiteral("djmax-room.png"));
    // The bar marks the selected tab alone.
    QQuickItem* mine = findItem(scene.root.get(), QStringLiteral("tab:2"));
    QQuickItem* home = findItem(scene.root.get(), QStringLiteral("tab:3"));
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(mine->property("chosen").toBool());
    EXPECT_FALSE(home->property("chosen").toBool());
}

// In two panes the tab's page stays beside every route page: opening and closing one keeps the
// list where the user left it, whichever way the route page closes.
TEST(RoomQmlTest, TheListPaneKeepsItsPageAndPlaceWhileRoutePagesComeAndGo)
{
    RoomScene scene({ 1400, 900 });
    ASSERT_NE(scene.root, nullptr) << scene.errors.toStdString();
    scene.tapTab(2);
    ASSERT_TRUE(pumpUntil([&] {
        const QQuickItem* page = scene.tabPage();
        return page != nullptr && page->objectName() == QStringLiteral("page:home:2");
    }));
    const QPointer<QQuickItem> list = scene.tabPage();
    list->setProperty("contentY", 120);
    for (const QString& route : { QStringLiteral("about"), QStringLiteral("theme"), QStringLiteral("help") }) {
        scene.controller->go(route);
        ASSERT_TRUE(pumpUntil([&] { return scene.pageName() == QStringLiteral("page:") + route; }))
            << route.toStdString();
        QTest::keyClick(&scene.window, Qt::Key_Escape);
        ASSERT_TRUE(pumpUntil([&] { return scene.controller->location()->route() == QStringLiteral("home"); }));
        QCoreApplication::processEvents();
        ASSERT_EQ(scene.tabPage(), list.data()) << route.toStdString();
        EXPECT_EQ(list->property("contentY").toReal(), 120) << route.toStdString();
    }
}

// A room starts on defaults (a dark palette) until the desktop's mode and the player's appearance
// reach it: those first palettes show at once, never fading in from black (which the account bar,
// wearing the room's palette, showed right after a sign-in).
TEST(RoomQmlTest, TheRoomsFirstPalettesShowWithoutAFade)
{
    RoomScene scene;
    ASSERT_NE(scene.root, nullptr) << scene.errors.toStdString();
    auto* palette = scene.root->findChild<QObject*>(QStringLiteral("room-palette"));
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(palette->property("running").toBool());
    EXPECT_EQ(palette->property("value"), palette->property("target"));
    EXPECT_FALSE(palette->property("value").value<design::ThemePalette>().dark());

    // The stored appearance arrives with the data, at once as well.
    AppData data = initializedData();
    data.preferences.appearance = "dark";
    scene.backend->publish(std::move(data));
    scene.settle();
    ASSERT_TRUE(scene.controller->initialized());
    EXPECT_FALSE(palette->property("running").toBool());
    EXPECT_TRUE(palette->property("value").value<design::ThemePalette>().dark());
}

// On a narrow window the bar is out of sight under a route page; a tab key shows the tab it chose.
TEST(RoomQmlTest, ATabKeyOnANarrowWindowShowsTheTabOverAnOpenPage)
{
    RoomScene scene;
    ASSERT_NE(scene.root, nullptr) << scene.errors.toStdString();
    ASSERT_TRUE(pumpUntil([&] { return scene.pageName() == QStringLiteral("page:home:3"); }));
    scene.controller->go(QStringLiteral("stats"));
    ASSERT_TRUE(pumpUntil([&] { return scene.controller->location()->route() == QStringLiteral("stats"); }));
    QTest::keyClick(&scene.window, Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(pumpUntil([&] { return scene.pageName() == QStringLiteral("page:home:0"); }));
    EXPECT_EQ(scene.controller->location()->route(), QStringLiteral("home"));
    EXPECT_EQ(scene.controller->location()->tab(), 0);
}

} // namespace
} // namespace djmax::ui::testing
