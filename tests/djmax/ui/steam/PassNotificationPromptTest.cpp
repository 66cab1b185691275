#include "ReminderScreens.h"

#include "djmax/ui/steam/PassNotificationPromptController.h"

#include "core/UserDefaults.h"

namespace djmax::ui::testing {
namespace {

using djmax::AuthorizationStatus;
using testing_support::pumpUntil;

/// A prompt of `screens`, active while the application is active unless told otherwise.
std::unique_ptr<PassNotificationPromptController> promptOf(ReminderScreens& screens, bool active = true)
{
    auto controller = std::make_unique<PassNotificationPromptController>();
    controller->setLifecycleState(Qt::ApplicationActive);
    controller->setActive(active);
    controller->setServices(&screens.services);
    return controller;
}

void setAccess(ReminderScreens& screens, std::optional<AuthorizationStatus> status)
{
    screens.world.center->answers = status ? std::optional(djmax::NotificationSettings { *status }) : std::nullopt;
}

std::optional<std::int64_t> storedVersion(ReminderScreens& screens)
{
    return screens.world.defaults->integer(PROMPT_VERSION_KEY);
}

TEST(PassNotificationPromptTest, ANewVersionShowsTheSheetUnlessRemindersAreAllowedAndOn)
{
    struct Case {
        const char* why;
        std::optional<AuthorizationStatus> access;
        bool enabled;
        bool shows;
    };
    const std::vector<Case> cases {
        { "never asked, off", AuthorizationStatus::NotDetermined, false, true },
        { "allowed and on", AuthorizationStatus::Authorized, true, false },
        { "allowed, off", AuthorizationStatus::Authorized, false, true },
        { "denied, on", AuthorizationStatus::Denied, true, true },
        { "no service, on", std::nullopt, true, true },
    };
    for (const Case& c : cases) {
        ReminderScreens screens;
        setAccess(screens, c.access);
        screens.world.defaults->setBool(djmax::REMINDERS_ENABLED_KEY, c.enabled);
        const auto prompt = promptOf(screens);
        // The version is stored whether the sheet shows or not, right before the answer comes back.
        ASSERT_TRUE(pumpUntil([&] { return storedVersion(screens) == 7; })) << c.why;
        if (c.shows) {
            EXPECT_TRUE(pumpUntil([&] { return prompt->shown(); })) << c.why;
        } else {
            screens.settleAfter(2);
            EXPECT_FALSE(prompt->shown()) << c.why;
        }
    }
}

TEST(PassNotificationPromptTest, OnceConsideredItWaitsForAHigherVersion)
{
    ReminderScreens screens;
    setAccess(screens, AuthorizationStatus::NotDetermined);
    {
        const auto prompt = promptOf(screens);
        ASSERT_TRUE(pumpUntil([&] { return prompt->shown(); }));
        prompt->close();
        EXPECT_FALSE(prompt->shown());
    }
    const auto again = promptOf(screens);
    screens.settleAfter(4);
    EXPECT_FALSE(again->shown());

    screens.reinstall(6);
    again->setLifecycleState(Qt::ApplicationInactive);
    again->setLifecycleState(Qt::ApplicationActive);
    screens.settleAfter(6);
    EXPECT_FALSE(again->shown()) << "a downgrade never shows it";
    EXPECT_EQ(storedVersion(screens), 7);

    screens.reinstall(8);
    again->setLifecycleState(Qt::ApplicationInactive);
    again->setLifecycleState(Qt::ApplicationActive);
    ASSERT_TRUE(pumpUntil([&] { return again->shown(); }));
    EXPECT_EQ(storedVersion(screens), 8);
}

TEST(PassNotificationPromptTest, AnInactivePromptStoresNothingUntilItTurnsActive)
{
    ReminderScreens screens;
    const auto prompt = promptOf(screens, false);
    (void)pumpUntil([] { return false; }, std::chrono::milliseconds(5));
    EXPECT_EQ(screens.world.center->settingsAsked, 0);
    EXPECT_EQ(storedVersion(screens), std::nullopt);

    prompt->setActive(true);
    ASSERT_TRUE(pumpUntil([&] { return prompt->shown(); }));
    // Turning inactive hides the sheet without giving up on it.
    prompt->setActive(false);
    EXPECT_FALSE(prompt->shown());
    prompt->dismissed();
    prompt->setActive(true);
    EXPECT_TRUE(prompt->shown());
}

TEST(PassNotificationPromptTest, EnablingWhileDeniedStoresOnAndClosesOnceAllowed)
{
    ReminderScreens screens;
    setAccess(screens, AuthorizationStatus::Denied);
    const auto prompt = promptOf(screens);
    ASSERT_TRUE(pumpUntil([&] { return prompt->shown(); }));

    prompt->enable();
    ASSERT_TRUE(pumpUntil([&] { return !prompt->message().isEmpty(); }));
    EXPECT_EQ(prompt->message(), QStringLiteral("请在系统设置中允许通知"));
    EXPECT_EQ(screens.settingsOpened, 1);
    EXPECT_TRUE(screens.world.defaults->boolValue(djmax::REMINDERS_ENABLED_KEY));
    EXPECT_TRUE(prompt->shown());

    // Back from the settings without allowing: still open.
    const int asked = screens.world.center->settingsAsked;
    prompt->setLifecycleState(Qt::ApplicationInactive);
    prompt->setLifecycleState(Qt::ApplicationActive);
    screens.settleAfter(asked + 2);
    EXPECT_TRUE(prompt->shown());

    // Back with notifications allowed: it closes itself.
    setAccess(screens, AuthorizationStatus::Authorized);
    prompt->setLifecycleState(Qt::ApplicationInactive);
    prompt->setLifecycleState(Qt::ApplicationActive);
    ASSERT_TRUE(pumpUntil([&] { return !prompt->shown(); }));
}

TEST(PassNotificationPromptTest, ARefusedPermissionLeavesTheSwitchAndTheSheet)
{
    ReminderScreens screens;
    setAccess(screens, AuthorizationStatus::NotDetermined);
    const auto prompt = promptOf(screens);
    ASSERT_TRUE(pumpUntil([&] { return prompt->shown(); }));
    prompt->enable();
    ASSERT_TRUE(pumpUntil([&] { return !prompt->message().isEmpty(); }));
    EXPECT_EQ(prompt->message(), QStringLiteral("未开启通知，仍可在首页查看剩余天数"));
    EXPECT_TRUE(prompt->shown());
    EXPECT_FALSE(screens.world.defaults->boolValue(djmax::REMINDERS_ENABLED_KEY));
    EXPECT_TRUE(screens.world.defaults->boolValue(djmax::REMINDERS_PERMISSION_REQUESTED_KEY));

    screens.world.center->grants = true;
    prompt->enable();
    ASSERT_TRUE(pumpUntil([&] { return !prompt->shown(); }));
    EXPECT_TRUE(screens.world.defaults->boolValue(djmax::REMINDERS_ENABLED_KEY));
}

} // namespace
} // namespace djmax::ui::testing
