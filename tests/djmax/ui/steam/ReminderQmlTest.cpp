#include "ReminderScreens.h"

#include "support/qt/QuickFind.h"
#include "ui/design/harness/SheetReading.h"
#include "ui/design/harness/WidgetScene.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace djmax::ui::testing {
namespace {

using testing_support::pumpUntil;

/// The two reminder components in a window of their own, over the test's services.
struct ReminderScene {
    explicit ReminderScene(ReminderScreens& screens)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        PassReminderUi::of(engine)->setReminders(
            *screens.services.reminders(), screens.services.versionCode(), [] { return false; });
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Scorvane.Steam
            Item {
                width: 360
                height: 640
                PassReminderSwitch { width: parent.width }
                PassNotificationPrompt { active: true }
            }
        )",
            QUrl());
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        errors = component.errorString();
        if (root != nullptr) {
            window.resize(360, 640);
            root->setParentItem(window.contentItem());
            window.show();
        }
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QString errors;
};

TEST(ReminderQmlTest, TheSwitchAndTheSheetLoadAndFollowTheirControllers)
{
    ReminderScreens screens;
    screens.world.center->answers = djmax::NotificationSettings { djmax::AuthorizationStatus::Authorized };
    screens.world.defaults->setBool(djmax::REMINDERS_ENABLED_KEY, true);
    ReminderScene scene(screens);
    ASSERT_NE(scene.root, nullptr) << scene.errors.toStdString();

    auto* toggle = scene.root->findChild<QQuickItem*>(QStringLiteral("pass-reminder-switch"));
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return toggle->property("checked").toBool(); }));

    auto* sheet = scene.root->findChild<QObject*>(QStringLiteral("notification-purpose-sheet"));
    ASSERT_NE(sheet, nullptr);
    // Allowed and on: the prompt considers itself for this version and stays down.
    ASSERT_TRUE(pumpUntil([&] { return screens.world.defaults->integer("clear-pass-reminders.promptVersion") == 7; }));
    EXPECT_FALSE(sheet->property("opened").toBool());
}

TEST(ReminderQmlTest, TheSwitchSaysWhyItStaysOff)
{
    ReminderScreens screens;
    screens.world.center->answers = djmax::NotificationSettings { djmax::AuthorizationStatus::Denied };
    ReminderScene scene(screens);
    ASSERT_NE(scene.root, nullptr) << scene.errors.toStdString();
    auto* toggle = scene.root->findChild<QQuickItem*>(QStringLiteral("pass-reminder-switch"));
    auto* note = scene.root->findChild<QQuickItem*>(QStringLiteral("pass-reminder-note"));
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    QMetaObject::invokeMethod(toggle, "toggle");
    QMetaObject::invokeMethod(toggle, "toggled");
    ASSERT_TRUE(pumpUntil([&] { return note->isVisible(); }));
    EXPECT_EQ(note->property("text").toString(), QStringLiteral("请在系统设置中允许通知"));
    EXPECT_FALSE(toggle->property("checked").toBool());
}

TEST(ReminderQmlTest, TheSheetComesUpWhenRemindersAreOff)
{
    ReminderScreens screens;
    ReminderScene scene(screens);
    ASSERT_NE(scene.root, nullptr) << scene.errors.toStdString();
    auto* sheet = scene.root->findChild<QObject*>(QStringLiteral("notification-purpose-sheet"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return sheet->property("opened").toBool(); }));
}

/// The prompt over a room-sized page on one theme, with motion reduced so that the sheet stands
/// where it lands.
class ReminderSheetTest : public ::testing::TestWithParam<design::testing::Shade> {
protected:
    bool load(QSize size)
    {
        // A window of its own for each size, as the app's window is made at its size.
        scenes.push_back(std::make_unique<design::testing::OffscreenScene>());
        design::testing::OffscreenScene& scene = *scenes.back();
        PassReminderUi::of(scene.engine())
            ->setReminders(*screens.services.reminders(), screens.services.versionCode(), [] { return false; });
        if (!design::testing::loadWidget(scene,
                // Built as the room builds it: loaded into the room's prompt layer, active from the start,
                // with the room below the account bar at the top of the window.
                "Item { Item { y: 64; width: parent.width; height: parent.height - 64\n"
                " Loader { anchors.fill: parent; source: \"qrc:/qt/qml/Scorvane/Steam/PassNotificationPrompt.qml\";"
                " onLoaded: item.active = true } } }",
                design::testing::sceneTheme(GetParam(), true), size)) {
            return false;
        }
        scene.root()->window()->show();
        return true;
    }

    design::testing::OffscreenScene& scene() { return *scenes.back(); }

    QQuickItem* inWindow(const char* name)
    {
        return testing_support::findItem(scene().root()->window()->contentItem(), QString::fromUtf8(name));
    }

    QRectF boundsOf(const char* name)
    {
        QQuickItem* item = inWindow(name);
        return item == nullptr ? QRectF() : item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    ReminderScreens screens;
    std::vector<std::unique_ptr<design::testing::OffscreenScene>> scenes;
};

TEST_P(ReminderSheetTest, TheSheetShowsWholeReadsWellAndCanBeAccepted)
{
    // Allowed, reminders off: the prompt comes up; turning them on needs no system prompt.
    screens.world.center->answers = djmax::NotificationSettings { djmax::AuthorizationStatus::Authorized };
    for (const QSize size : { QSize(420, 800), QSize(1100, 760) }) {
        SCOPED_TRACE(size.width());
        screens.reinstall(7 + size.width());
        ASSERT_TRUE(load(size));
        QObject* sheet = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            sheet = scene().root()->findChild<QObject*>(QStringLiteral("notification-purpose-sheet"));
            return sheet != nullptr;
        }));
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return sheet->property("opened").toBool(); }));
        design::testing::settle(scene());

        // Both buttons are on screen, inside the sheet.
        const QRectF window(QPointF(0, 0), QSizeF(size));
        for (const char* name : { "notification-purpose-enable", "notification-purpose-decline" }) {
            EXPECT_TRUE(window.contains(boundsOf(name))) << name << " at " << boundsOf(name).y();
        }
        const design::testing::SheetReading reading = design::testing::readSheet(scene(), sheet);
        EXPECT_TRUE(window.contains(reading.surface)) << reading.surface.y() << " " << reading.surface.height();
        for (const char* name : { "notification-purpose-enable", "notification-purpose-decline" }) {
            EXPECT_TRUE(reading.surface.contains(boundsOf(name))) << name;
        }
        EXPECT_GE(reading.texts.size(), 4u);
        EXPECT_EQ(reading.below(4.5), "");

        QMetaObject::invokeMethod(inWindow("notification-purpose-enable"), "clicked");
        ASSERT_TRUE(pumpUntil([&] { return !sheet->property("opened").toBool(); }));
        EXPECT_TRUE(screens.world.defaults->boolValue(djmax::REMINDERS_ENABLED_KEY));
        EXPECT_FALSE(sheet->property("present").toBool());
        screens.world.defaults->setBool(djmax::REMINDERS_ENABLED_KEY, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Shades, ReminderSheetTest,
    ::testing::Values(design::testing::Shade::Dark, design::testing::Shade::Light), design::testing::shadeName);

} // namespace
} // namespace djmax::ui::testing
