/*
 * Checks time zones: lookup by name, conversion of epoch milliseconds to wall-clock time and back,
 * and the device zone taken from TZ. The zone helper turns a name into a Zone for most tests. The
 * cases include instants before 1970, the limits of the 64-bit clock, and days on which the clocks
 * change.
 */
#include "core/text/Zone.h"

#include "ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using core::text::LocalDate;
using core::text::LocalDateTime;
using core::text::Zone;

constexpr std::int64_t hour = 3'600'000;

Zone zone(const char* id)
{
    const auto found = Zone::named(id);
    // A missing zone is reported here, and the UTC fallback lets the test go on without
    // dereferencing an empty optional.
    EXPECT_TRUE(found.has_value()) << id;
    return found.value_or(Zone::utc());
}

TEST(ZoneLookup, FindsZonesByName)
{
    EXPECT_EQ(zone("Asia/Shanghai").id(), "Asia/Shanghai");
    EXPECT_EQ(zone("Asia/Seoul").offsetMillisAt(0), 9 * hour);
    EXPECT_EQ(zone("Asia/Shanghai").offsetMillisAt(1'700'000'000'000), 8 * hour);
    EXPECT_FALSE(Zone::named("Mars/Olympus_Mons").has_value());
    EXPECT_FALSE(Zone::named("").has_value());
    EXPECT_EQ(Zone::utc().offsetMillisAt(0), 0);
    EXPECT_TRUE(zone("Asia/Seoul").sameAs(zone("Asia/Seoul"))) << "built once per name";
}

struct LocalCase {
    const char* zoneId;
    std::int64_t epochMillis;
    LocalDateTime local;
};

class ZoneLocalTime : public ::testing::TestWithParam<LocalCase> { };

TEST_P(ZoneLocalTime, GivesTheWallClockTime)
{
    EXPECT_EQ(zone(GetParam().zoneId).localDateTime(GetParam().epochMillis), GetParam().local);
}

// One millisecond before the epoch must round down into the previous day, giving 23:59:59 and
// 999,000,000 nanoseconds, not a negative time. Both Berlin rows use the same zone but differ by
// an hour of offset, two in July and one in January.
INSTANTIATE_TEST_SUITE_P(Table, ZoneLocalTime,
    ::testing::Values(LocalCase { "Asia/Shanghai", 0, { { 1970, 1, 1 }, 8, 0, 0, 0 } },
        LocalCase { "UTC", -1, { { 1969, 12, 31 }, 23, 59, 59, 999'000'000 } },
        LocalCase { "UTC", 1, { { 1970, 1, 1 }, 0, 0, 0, 1'000'000 } },
        LocalCase { "Asia/Seoul", 1'709'310'600'000, { { 2024, 3, 2 }, 1, 30, 0, 0 } },
        LocalCase { "Europe/Berlin", 1'719'792'000'000, { { 2024, 7, 1 }, 2, 0, 0, 0 } },
        LocalCase { "Europe/Berlin", 1'704'067'200'000, { { 2024, 1, 1 }, 1, 0, 0, 0 } }));

TEST(ZoneLocalTime, SurvivesTheExtremesOfTheClock)
{
    const Zone seoul = zone("Asia/Seoul");
    // The largest millisecond count lies some 292 million years after 1970. Adding Seoul's nine
    // hours to it in milliseconds would overflow 64 bits.
    EXPECT_GT(seoul.localDate(std::numeric_limits<std::int64_t>::max()).year, 292'000'000);
    EXPECT_LT(seoul.localDate(std::numeric_limits<std::int64_t>::min()).year, -292'000'000);
}

TEST(ZoneInstants, ReadsWallClockTimesBack)
{
    const Zone seoul = zone("Asia/Seoul");
    EXPECT_EQ(seoul.startOfDay(LocalDate { 2024, 3, 2 }), 1'709'305'200'000);
    // The 999,999 nanoseconds are less than one millisecond and are dropped.
    EXPECT_EQ(seoul.epochMillisOf(LocalDateTime { { 2024, 3, 2 }, 1, 30, 0, 999'999 }), 1'709'310'600'000);
    EXPECT_EQ(Zone::utc().startOfDay(LocalDate { 1969, 12, 31 }), -24 * hour);
}

// A skipped time moves on by the length of the gap, here one hour. For the repeated time, choosing
// the second occurrence would give a value 3,600,000 greater.
TEST(ZoneInstants, MovesSkippedTimesPastTheGapAndTakesTheEarlierOfRepeatedTimes)
{
    const Zone berlin = zone("Europe/Berlin");
    // 2024-03-31 02:30 does not exist: it becomes 03:30 CEST, 01:30 UTC.
    EXPECT_EQ(berlin.epochMillisOf(LocalDateTime { { 2024, 3, 31 }, 2, 30 }), 1'711'848'600'000);
    // 2024-10-27 02:30 happens twice: the CEST one, 00:30 UTC.
    EXPECT_EQ(berlin.epochMillisOf(LocalDateTime { { 2024, 10, 27 }, 2, 30 }), 1'729'989'000'000);
    // Santiago skipped 2024-09-08 00:00–01:00: the day starts at 01:00 −03:00.
    EXPECT_EQ(zone("America/Santiago").startOfDay(LocalDate { 2024, 9, 8 }), 1'725'768'000'000);
}

TEST(ZoneDevice, FollowsTheTzVariableOnEveryCall)
{
    {
        // The guard lives only inside its block, so the previous TZ value is back before the next
        // block sets its own. A device zone cached at the first call would fail the second block.
        const ScopedTimeZone tokyo("Asia/Tokyo");
        EXPECT_EQ(Zone::device().id(), "Asia/Tokyo");
        EXPECT_EQ(Zone::device().localDateTime(0).hour, 9);
    }
    {
        const ScopedTimeZone newYork("America/New_York");
        EXPECT_EQ(Zone::device().id(), "America/New_York");
        // At the epoch it is 19:00 on the day before in New York.
        EXPECT_EQ(Zone::device().localDate(0), (LocalDate { 1969, 12, 31 }));
    }
    const ScopedTimeZone utc("UTC");
    EXPECT_EQ(Zone::device().offsetMillisAt(0), 0);
}

} // namespace
