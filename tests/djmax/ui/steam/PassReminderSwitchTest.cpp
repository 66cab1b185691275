#include "ReminderScreens.h"

#include "djmax/ui/steam/PassReminderSwitchController.h"

#include "core/UserDefaults.h"

#include <QSignalSpy>

namespace djmax::ui::testing {
namespace {

using djmax::AuthorizationStatus;
using testing_support::pumpUntil;

std::unique_ptr<PassReminderSwitchController> switchOf(ReminderScreens& screens)
{
    auto controller = std::make_unique<PassReminderSwitchController>();
    controller->setLifecycleState(Qt::ApplicationActive);
    controller->setServices(&screens.services);
    return controller;
}

TEST(PassReminderSwitchTest, ShowsOnOnlyWhenStoredOnAndAllowed)
{
    struct Case {
        bool enabled;
        AuthorizationStatus access;
        bool on;
    };
    for (const Case& c :
        { Case { true, AuthorizationStatus::Authorized, true }, Case { true, AuthorizationStatus::Denied, false },
            Case { false, AuthorizationStatus::Authorized, false } }) {
        ReminderScreens screens;
        screens.world.center->answers = djmax::NotificationSettings { c.access };
        screens.world.defaults->setBool(djmax::REMINDERS_ENABLED_KEY, c.enabled);
        const auto row = switchOf(screens);
        if (c.on) {
            EXPECT_TRUE(pumpUntil([&] { return row->checked(); }));
        } else {
            // The row asks only when stored on, then plans the reminders.
            screens.settleAfter(c.enabled ? 2 : 1);
            EXPECT_FALSE(row->checked());
        }
    }
}

TEST(PassReminderSwitchTest, TurningOnWhileDeniedOpensTheSettingsAndShowsOnOnceAllowed)
{
    ReminderScreens screens;
    screens.world.center->answers = djmax::NotificationSettings { AuthorizationStatus::Denied };
    const auto row = switchOf(screens);
    QSignalSpy answered(row.get(), &PassReminderSwitchController::checkedChanged);
    row->toggle(true);
    ASSERT_TRUE(pumpUntil([&] { return answered.count() == 1; }));
    EXPECT_FALSE(row->checked());
    EXPECT_EQ(screens.settingsOpened, 1);
    EXPECT_TRUE(screens.world.defaults->boolValue(djmax::REMINDERS_ENABLED_KEY));

    screens.world.center->answers = djmax::NotificationSettings { AuthorizationStatus::Authorized };
    row->setLifecycleState(Qt::ApplicationInactive);
    row->setLifecycleState(Qt::ApplicationActive);
    ASSERT_TRUE(pumpUntil([&] { return row->checked(); }));
}

TEST(PassReminderSwitchTest, TurningOnFirstAsksForPermission)
{
    for (const bool granted : { true, false }) {
        ReminderScreens screens;
        screens.world.center->answers = djmax::NotificationSettings { AuthorizationStatus::NotDetermined };
        screens.world.center->grants = granted;
        const auto row = switchOf(screens);
        QSignalSpy answered(row.get(), &PassReminderSwitchController::checkedChanged);
        row->toggle(true);
        ASSERT_TRUE(pumpUntil([&] { return answered.count() == 1; }));
        EXPECT_EQ(row->checked(), granted);
        EXPECT_EQ(screens.world.center->permissionAsked, 1);
        EXPECT_EQ(screens.world.defaults->boolValue(djmax::REMINDERS_ENABLED_KEY), granted);
        EXPECT_EQ(screens.settingsOpened, 0);
    }
}

TEST(PassReminderSwitchTest, TurningOffAsksNothing)
{
    ReminderScreens screens;
    screens.world.center->answers = djmax::NotificationSettings { AuthorizationStatus::Denied };
    screens.world.defaults->setBool(djmax::REMINDERS_ENABLED_KEY, true);
    const auto row = switchOf(screens);
    screens.settleAfter(2);
    const int asked = screens.world.center->settingsAsked;
    QSignalSpy answered(row.get(), &PassReminderSwitchController::checkedChanged);
    row->toggle(false);
    ASSERT_TRUE(pumpUntil([&] { return answered.count() == 1; }));
    EXPECT_FALSE(row->checked());
    EXPECT_FALSE(screens.world.defaults->boolValue(djmax::REMINDERS_ENABLED_KEY));
    EXPECT_EQ(screens.world.center->permissionAsked, 0);
    EXPECT_EQ(screens.settingsOpened, 0);
    // Storing the switch plans again, which asks only for the settings' authorisation.
    EXPECT_LE(screens.world.center->settingsAsked, asked + 1);
}

// Where notifications cannot be turned on (a desktop without a notification service refuses
// them) the switch stays off and says why, as the reminder prompt does.
TEST(PassReminderSwitchTest, ASwitchThatCannotTurnOnSaysWhy)
{
    struct Case {
        AuthorizationStatus access;
        bool settingsOpen;
        QString note;
    };
    for (const Case& c :
        { Case { AuthorizationStatus::NotDetermined, false, QStringLiteral("未开启通知，仍可在首页查看剩余天数") },
            Case { AuthorizationStatus::Denied, false, QStringLiteral("请在系统设置中允许通知") },
            Case { AuthorizationStatus::Denied, true, QString() } }) {
        ReminderScreens screens;
        screens.world.center->answers = djmax::NotificationSettings { c.access };
        screens.world.center->grants = false;
        screens.settingsOpen = c.settingsOpen;
        const auto row = switchOf(screens);
        QSignalSpy answered(row.get(), &PassReminderSwitchController::checkedChanged);
        row->toggle(true);
        ASSERT_TRUE(pumpUntil([&] { return answered.count() == 1; }));
        EXPECT_FALSE(row->checked());
        EXPECT_EQ(row->note(), c.note) << c.note.toStdString();

        // Turned off, or on once allowed, it has nothing more to say.
        row->toggle(false);
        ASSERT_TRUE(pumpUntil([&] { return answered.count() == 2; }));
        EXPECT_EQ(row->note(), QString());
        row->toggle(true);
        ASSERT_TRUE(pumpUntil([&] { return answered.count() == 3; }));
        EXPECT_EQ(row->note(), c.note);
        screens.world.center->answers = djmax::NotificationSettings { AuthorizationStatus::Authorized };
        row->toggle(true);
        ASSERT_TRUE(pumpUntil([&] { return row->checked(); }));
        EXPECT_EQ(row->note(), QString());
    }
}

} // namespace
} // namespace djmax::ui::testing
