#include "ReminderFixtures.h"

#include "djmax/data/steam/PassNotificationDelegate.h"
#include "djmax/data/steam/PassReminder.h"
#include "djmax/data/steam/SteamPass.h"

#include "core/text/IsoInstant.h"
#include "support/ManualLoop.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

std::int64_t at(const char* iso)
{
    return core::text::parseIsoInstant(iso)->epochMillis();
}

std::string seasons(const std::string& entries)
{
    return "[" + entries + "]";
}

std::string season(int number, const std::string& start, const std::string& end = "")
{
    return "{\"season\":" + std::to_string(number) + ",\"startDate\":\"" + start + "\""
        + (end.empty() ? "" : ",\"endDate\":\"" + end + "\"") + ",\"announcement\":\"a\"}";
}

class PassReminderTest : public ::testing::Test {
protected:
    PassReminderTest()
    {
        world_.resources.put("steam-passes.json", seasons(season(12, "2025-01-01", "2025-03-31")));
        world_.defaults->setBool(REMINDERS_ENABLED_KEY, true);
    }

    /// Plans at the instant `when` in `zone`, authorised.
    void planAt(const char* when, const std::string& zone = "Asia/Seoul", bool authorized = true)
    {
        world_.zone = zone;
        world_.clock.setWallMillis(at(when));
        reminder_.plan(authorized);
        ASSERT_EQ(reminder_.planFailure(), std::nullopt);
    }

    [[nodiscard]] std::vector<std::string> pendingIds() const
    {
        std::vector<std::string> ids;
        for (const auto& [id, request] : world_.center->pending) {
            ids.push_back(id);
        }
        return ids;
    }

    [[nodiscard]] const NotificationRequest& pending(const std::string& id) const
    {
        return world_.center->pending.at(id);
    }

    ReminderWorld world_;
    InlineDispatcher main_;
    PassReminder reminder_ = world_.reminder(main_);
};

TEST_F(PassReminderTest, PlansTenOClockOnEachOfTheLastDays)
{
    planAt("2025-03-28T09:00:00+09:00");
    EXPECT_EQ(pendingIds(),
        (std::vector<std::string> { "clear-pass-ending-12-2025-03-28", "clear-pass-ending-12-2025-03-29",
            "clear-pass-ending-12-2025-03-30", "clear-pass-ending-12-2025-03-31" }));
    const NotificationRequest& first = pending("clear-pass-ending-12-2025-03-28");
    EXPECT_EQ(first.title, "CLEAR PASS S12 还有 3 天结束");
    EXPECT_EQ(first.body, "查看 CLEAR PASS");
    EXPECT_EQ(
        first.userInfo, (std::map<std::string, std::string> { { "action", "net.scorvane.app.OPEN_CLEAR_PASS" } }));
    EXPECT_EQ(std::get<CalendarTrigger>(first.trigger), (CalendarTrigger { 2025, 3, 28, 10, 0 }));
    EXPECT_EQ(pending("clear-pass-ending-12-2025-03-29").title, "CLEAR PASS S12 还有 2 天结束");
    EXPECT_EQ(pending("clear-pass-ending-12-2025-03-30").title, "CLEAR PASS S12 还有 1 天结束");
    EXPECT_EQ(pending("clear-pass-ending-12-2025-03-31").title, "CLEAR PASS S12 今日结束");
    EXPECT_EQ(world_.defaults->stringArray(REMINDERS_PLANNED_KEY), pendingIds());
}

TEST_F(PassReminderTest, ADayPastTenIsCaughtUpOnce)
{
    planAt("2025-03-28T11:00:00+09:00");
    const NotificationRequest& now = pending("clear-pass-ending-12-2025-03-28");
    EXPECT_EQ(std::get<IntervalTrigger>(now.trigger), IntervalTrigger { 1 });
    EXPECT_EQ(now.title, "CLEAR PASS S12 还有 3 天结束");
    EXPECT_EQ(pendingIds().size(), 4U);
    EXPECT_EQ(
        world_.defaults->integer("clear-pass-reminders.day:12"), core::text::LocalDate({ 2025, 3, 28 }).toEpochDay());

    world_.center->added.clear();
    planAt("2025-03-28T12:00:00+09:00");
    for (const NotificationRequest& request : world_.center->added) {
        EXPECT_NE(request.identifier, "clear-pass-ending-12-2025-03-28");
    }
    EXPECT_EQ(world_.center->added.size(), 3U);
}

TEST_F(PassReminderTest, AReminderPlannedEarlierThatDayCountsAsShown)
{
    planAt("2025-03-28T09:00:00+09:00");
    world_.center->added.clear();
    planAt("2025-03-28T11:00:00+09:00");
    EXPECT_EQ(world_.center->added.size(), 3U);
    EXPECT_EQ(
        world_.defaults->integer("clear-pass-reminders.day:12"), core::text::LocalDate({ 2025, 3, 28 }).toEpochDay());
}

TEST_F(PassReminderTest, ChoosesWhatToPlanByTheSeasons)
{
    struct Case {
        const char* why;
        std::string passes;
        const char* when;
        std::vector<std::string> planned;
    };
    const std::vector<Case> cases {
        { "an end more than a week ahead", seasons(season(12, "2025-01-01", "2025-03-31")), "2025-03-01T09:00:00+09:00",
            { "clear-pass-ending-12-2025-03-24", "clear-pass-ending-12-2025-03-25", "clear-pass-ending-12-2025-03-26",
                "clear-pass-ending-12-2025-03-27", "clear-pass-ending-12-2025-03-28", "clear-pass-ending-12-2025-03-29",
                "clear-pass-ending-12-2025-03-30", "clear-pass-ending-12-2025-03-31" } },
        { "a season not started yet on a reminder day", seasons(season(12, "2025-03-29", "2025-03-31")),
            "2025-03-28T09:00:00+09:00",
            { "clear-pass-ending-12-2025-03-29", "clear-pass-ending-12-2025-03-30",
                "clear-pass-ending-12-2025-03-31" } },
        { "the earlier of two current seasons",
            seasons(season(13, "2025-02-01", "2025-03-30") + "," + season(12, "2025-01-01", "2025-03-31")),
            "2025-03-30T09:00:00+09:00", { "clear-pass-ending-12-2025-03-30", "clear-pass-ending-12-2025-03-31" } },
        { "ninety days without an end", seasons(season(12, "2025-01-01")), "2025-04-01T09:00:00+09:00",
            { "clear-pass-ending-12-2025-04-01" } },
        { "a season that has ended", seasons(season(12, "2025-01-01", "2025-03-31")), "2025-04-01T09:00:00+09:00", {} },
    };
    for (const Case& c : cases) {
        world_.resources.put("steam-passes.json", c.passes);
        world_.center->pending.clear();
        planAt(c.when);
        EXPECT_EQ(pendingIds(), c.planned) << c.why;
    }
}

TEST_F(PassReminderTest, AnEndedSeasonIsNeverPlannedAndTheNumberOnlyRises)
{
    reminder_.markSeasonEnded(12);
    reminder_.markSeasonEnded(7);
    EXPECT_EQ(reminder_.endedSeason(), 12);
    planAt("2025-03-28T09:00:00+09:00");
    EXPECT_TRUE(pendingIds().empty());
}

TEST_F(PassReminderTest, SwitchedOffOrUnauthorisedWithdrawsAllButTodaysDelivered)
{
    planAt("2025-03-28T09:00:00+09:00");
    world_.center->removedDelivered.clear();
    world_.clock.setWallMillis(at("2025-03-29T11:00:00+09:00"));
    reminder_.plan(false);
    EXPECT_TRUE(pendingIds().empty());
    EXPECT_EQ(world_.defaults->stringArray(REMINDERS_PLANNED_KEY), std::vector<std::string> {});
    EXPECT_EQ(world_.center->removedDelivered,
        (std::vector<std::string> {
            "clear-pass-ending-12-2025-03-28", "clear-pass-ending-12-2025-03-30", "clear-pass-ending-12-2025-03-31" }));

    reminder_.setEnabled(false);
    planAt("2025-03-29T09:00:00+09:00");
    EXPECT_TRUE(pendingIds().empty());
}

TEST_F(PassReminderTest, FarFromSeoulTheDeviceHourFiresAndSeoulCountsTheDays)
{
    struct Case {
        std::string zone;
        const char* when;
        std::vector<std::string> planned;
        std::string firstTitle;
    };
    // Season 12 ends on 31 March in Seoul. In Los Angeles 10:00 of the 30th is already the 31st
    // in Seoul, and 10:00 of the 31st is 1 April there, past the end.
    const std::vector<Case> cases {
        { "America/Los_Angeles", "2025-03-28T09:00:00-07:00",
            { "clear-pass-ending-12-2025-03-28", "clear-pass-ending-12-2025-03-29", "clear-pass-ending-12-2025-03-30" },
            "CLEAR PASS S12 还有 2 天结束" },
        { "UTC", "2025-03-28T09:00:00Z",
            { "clear-pass-ending-12-2025-03-28", "clear-pass-ending-12-2025-03-29", "clear-pass-ending-12-2025-03-30",
                "clear-pass-ending-12-2025-03-31" },
            "CLEAR PASS S12 还有 3 天结束" },
    };
    for (const Case& c : cases) {
        world_.center->pending.clear();
        planAt(c.when, c.zone);
        EXPECT_EQ(pendingIds(), c.planned) << c.zone;
        EXPECT_EQ(pending(c.planned.front()).title, c.firstTitle) << c.zone;
    }
}

TEST_F(PassReminderTest, TheShownDayIsTheSeoulDateOfTheRun)
{
    // 11:00 on the 28th in Los Angeles is already the 29th in Seoul.
    planAt("2025-03-28T11:00:00-07:00", "America/Los_Angeles");
    EXPECT_EQ(std::get<IntervalTrigger>(pending("clear-pass-ending-12-2025-03-28").trigger), IntervalTrigger { 1 });
    EXPECT_EQ(pending("clear-pass-ending-12-2025-03-28").title, "CLEAR PASS S12 还有 2 天结束");
    EXPECT_EQ(
        world_.defaults->integer("clear-pass-reminders.day:12"), core::text::LocalDate({ 2025, 3, 29 }).toEpochDay());
}

TEST_F(PassReminderTest, SeasonsThatCannotBeReadPlanNothingAndSaySo)
{
    planAt("2025-03-28T09:00:00+09:00");
    const std::vector<std::string> broken { "[{\"season\":12}]", "not json",
        seasons(season(12, "2025-01-01", "31.03.2025")), seasons(season(12, "2025/01/01")) };
    for (const std::string& passes : broken) {
        world_.resources.put("steam-passes.json", passes);
        reminder_.plan(true);
        EXPECT_TRUE(pendingIds().empty()) << passes;
        EXPECT_EQ(world_.defaults->stringArray(REMINDERS_PLANNED_KEY), std::vector<std::string> {}) << passes;
        ASSERT_TRUE(reminder_.planFailure().has_value()) << passes;
        EXPECT_NE(reminder_.planFailure()->find("steam-passes.json"), std::string::npos);
    }
}

TEST_F(PassReminderTest, AccessFollowsTheCentersSettings)
{
    struct Case {
        std::optional<NotificationSettings> settings;
        NotificationAccess access;
    };
    const std::vector<Case> cases {
        { std::nullopt, NotificationAccess::DENIED },
        { NotificationSettings { AuthorizationStatus::NotDetermined }, NotificationAccess::NOT_DETERMINED },
        { NotificationSettings { AuthorizationStatus::Denied }, NotificationAccess::DENIED },
        { NotificationSettings { AuthorizationStatus::Authorized }, NotificationAccess::ALLOWED },
        { NotificationSettings { AuthorizationStatus::Provisional, true, false }, NotificationAccess::ALLOWED },
        { NotificationSettings { AuthorizationStatus::Ephemeral, true, true }, NotificationAccess::DENIED },
    };
    for (const Case& c : cases) {
        world_.center->answers = c.settings;
        EXPECT_EQ(reminder_.access(), c.access);
        EXPECT_EQ(reminder_.canNotify(), c.access == NotificationAccess::ALLOWED);
    }
    world_.center->grants = true;
    EXPECT_TRUE(reminder_.requestPermission());
    reminder_.markPermissionRequested();
    EXPECT_TRUE(world_.defaults->boolValue(REMINDERS_PERMISSION_REQUESTED_KEY));
}

TEST_F(PassReminderTest, SchedulePlansLaterOnMainWithTheAnsweredAuthorisation)
{
    testing_support::ManualLoop loop(world_.clock);
    const PassReminder onLoop = world_.reminder(loop);
    world_.clock.setWallMillis(at("2025-03-28T09:00:00+09:00"));
    world_.center->answers = NotificationSettings { AuthorizationStatus::Provisional, true, true };
    onLoop.schedule();
    EXPECT_TRUE(pendingIds().empty());
    loop.runUntilIdle();
    EXPECT_EQ(pendingIds().size(), 4U);
    world_.center->answers = std::nullopt;
    onLoop.schedule();
    loop.runUntilIdle();
    EXPECT_TRUE(pendingIds().empty());
}

TEST(PassNotificationDelegateTest, OnlyOpeningAReminderRaisesTheCount)
{
    PassNotificationDelegate delegate("net.scorvane.app");
    const std::map<std::string, std::string> marker { { "action", "net.scorvane.app.OPEN_CLEAR_PASS" } };
    delegate.didReceive({ marker, DEFAULT_NOTIFICATION_ACTION });
    EXPECT_EQ(delegate.openRequests().value(), 1);
    delegate.didReceive({ marker, "dismiss" });
    delegate.didReceive({ { { "action", "other.OPEN_CLEAR_PASS" } }, DEFAULT_NOTIFICATION_ACTION });
    delegate.didReceive({ {}, DEFAULT_NOTIFICATION_ACTION });
    EXPECT_EQ(delegate.openRequests().value(), 1);
    delegate.didReceive({ marker, DEFAULT_NOTIFICATION_ACTION });
    EXPECT_EQ(delegate.openRequests().value(), 2);
}

} // namespace
} // namespace djmax::test
