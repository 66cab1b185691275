/*
 * Tests the timer that reports the followed game while the app is in the foreground: at once, at
 * midnight in UTC+8 and at least every half hour. The wait is checked first as plain arithmetic,
 * then the whole heartbeat runs on a manual loop and a test clock, so hours pass without real
 * waiting.
 */
#include "djmax/ui/root/ActivityHeartbeat.h"

#include "support/ManualLoop.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace djmax::ui {
namespace {

// 2024-01-01T00:00:00Z is 08:00 in UTC+8.
constexpr std::int64_t MIDNIGHT_UTC8 = testing_support::TestClock::defaultWallMillis + 16 * 3'600'000LL;

// Hours may run past 23 to reach the next day: 24, 30, 0 is half an hour after the following
// midnight.
std::int64_t atUtc8(int hours, int minutes, int seconds)
{
    return MIDNIGHT_UTC8 + ((hours * 60LL + minutes) * 60 + seconds) * 1000;
}

TEST(ActivityHeartbeatTest, WaitsUntilMidnightInUtc8ButNeverMoreThanHalfAnHour)
{
    struct Case {
        std::int64_t now;
        std::int64_t wait;
    };
    // The wait is the smaller of the time left to midnight and 1,800,000 ms. At 23:50 ten minutes
    // are left, so 600,000; at exactly 00:00 a whole day is left, so the cap applies rather than a
    // wait of zero.
    const std::vector<Case> cases {
        { atUtc8(23, 59, 30), 30'000 },
        { atUtc8(12, 0, 0), 1'800'000 },
        { atUtc8(23, 50, 0), 600'000 },
        { atUtc8(23, 30, 0), 1'800'000 },
        { atUtc8(0, 0, 0), 1'800'000 },
        { atUtc8(23, 59, 59) + 999, 1 },
        // Before the epoch the remainder is still taken as a positive time of day.
        { -28'800'000LL - 30'000, 30'000 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActivityHeartbeat::waitMillis(c.now), c.wait) << c.now;
    }
}

// Member order matters: the loop takes the clock, and the heartbeat takes both and writes to the
// reports, so it is built last and destroyed first. The callback holds this object's address, so a
// Beat must stay where it was made.
struct Beat {
    testing_support::TestClock clock { atUtc8(23, 59, 30) };
    testing_support::ManualLoop loop { clock };
    std::vector<std::pair<std::string, std::int64_t>> reports;
    ActivityHeartbeat heartbeat { loop, clock,
        [this](const std::string& game) { reports.emplace_back(game, clock.wallMillis()); } };
};

TEST(ActivityHeartbeatTest, ReportsAtOnceAtMidnightAndEveryHalfHour)
{
    Beat b;
    b.heartbeat.follow("djmax", true);
    // Covers 30 seconds to midnight plus one full half hour, which with the immediate report makes
    // three.
    b.loop.advanceBy(30'000 + 1'800'000);
    ASSERT_EQ(b.reports.size(), 3U);
    EXPECT_EQ(b.reports[0].second, atUtc8(23, 59, 30));
    EXPECT_EQ(b.reports[1].second, atUtc8(24, 0, 0));
    EXPECT_EQ(b.reports[2].second, atUtc8(24, 30, 0));
}

TEST(ActivityHeartbeatTest, FollowsTheGameAndTheForeground)
{
    Beat b;
    b.heartbeat.follow("djmax", false);
    EXPECT_TRUE(b.reports.empty());
    b.heartbeat.follow("djmax", true);
    // Repeating the same game and foreground state adds no report; only the change to the other
    // game does, which gives two.
    b.heartbeat.follow("djmax", true);
    b.heartbeat.follow("osu", true);
    ASSERT_EQ(b.reports.size(), 2U);
    EXPECT_EQ(b.reports[1].first, "osu");
    b.heartbeat.follow("osu", false);
    // An hour in the background would hold two half-hour reports if the timer still ran.
    b.loop.advanceBy(3'600'000);
    EXPECT_EQ(b.reports.size(), 2U);
    b.heartbeat.follow("osu", true);
    EXPECT_EQ(b.reports.size(), 3U);
}

TEST(ActivityHeartbeatTest, AReportMissedWhileTheMachineSleptComesWithinAMinuteOfWaking)
{
    Beat b;
    b.clock.setWallMillis(atUtc8(12, 0, 0));
    b.heartbeat.follow("djmax", true);
    // Asleep for two hours: the wall clock moves, the monotonic timers do not.
    b.clock.setWallMillis(atUtc8(14, 0, 0));
    // The wait set at 12:00 was half an hour, yet one minute of loop time is enough, so the
    // heartbeat has to look at the wall clock again at least that often.
    b.loop.advanceBy(60'000);
    ASSERT_EQ(b.reports.size(), 2U);
    EXPECT_EQ(b.reports[1].second, atUtc8(14, 1, 0));
}

} // namespace
} // namespace djmax::ui
