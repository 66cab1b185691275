#include "ReminderScreens.h"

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
    EXPECT_FALSE(sheet->property("visible").toBool());
}

TEST(ReminderQmlTest, TheSheetComesUpWhenRemindersAreOff)
{
    ReminderScreens screens;
    ReminderScene scene(screens);
    ASSERT_NE(scene.root, nullptr) << scene.errors.toStdString();
    auto* sheet = scene.root->findChild<QObject*>(QStringLiteral("notification-purpose-sheet"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return sheet->property("visible").toBool(); }));
}

} // namespace
} // namespace djmax::ui::testing
