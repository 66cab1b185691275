/*
 * Checks a season's dates, countdown and JSON form, and the date helpers they sit beside. Season
 * dates are plain day strings, while the current time arrives as epoch milliseconds and is turned
 * into a day in Seoul before the two are compared.
 */
#include "djmax/data/steam/SteamPass.h"
#include "djmax/data/steam/SteamDates.h"

#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/text/IsoInstant.h"
#include "core/text/Regex.h"

#include <gtest/gtest.h>

#include <future>

namespace djmax::test {
namespace {

std::int64_t passInstant(const char* iso)
{
    return core::text::parseIsoInstant(iso)->epochMillis();
}

// Leaving out the end gives an empty endDate, which is how a season without a known end is
// expressed.
SteamPass passSeason(std::int32_t number, std::string start, std::string end = "")
{
    SteamPass pass;
    pass.season = number;
    pass.startDate = std::move(start);
    pass.endDate = std::move(end);
    pass.announcement = "a";
    return pass;
}

TEST(SteamPassTest, WithoutAnEndASeasonLastsNinetyDays)
{
    // From 10 January, 21 days reach the end of the month, 28 and 31 more the end of March, and
    // the remaining 10 give 10 April. The leap day in 2024 makes it 9 April.
    EXPECT_EQ(passSeason(1, "2025-01-10").effectiveEnd(), "2025-04-10");
    EXPECT_EQ(passSeason(1, "2025-01-10").dateRange(), "2025-01-10 — 2025-04-10");
    EXPECT_EQ(passSeason(1, "2024-01-10").effectiveEnd(), "2024-04-09");
    // An end counts as missing when it is empty; a single space is returned as it stands.
    EXPECT_EQ(passSeason(1, "2024-01-10", " ").effectiveEnd(), " ");
    EXPECT_THROW((void)passSeason(1, "2024-1-10").effectiveEnd(), core::InvalidArgument);
}

TEST(SteamPassTest, TheEndDayRunsUntilMidnightInSeoul)
{
    struct Case {
        const char* instant;
        bool ended;
        std::int32_t daysLeft;
        std::string text;
    };
    // Seoul is nine hours ahead of UTC, so 14:59:59Z is the last second of 10 April there and
    // 15:00:00Z is already the 11th. The countdown is not held at zero: a day past the end it
    // reads -1.
    const std::vector<Case> cases {
        { "2025-04-10T14:59:59Z", false, 0, "CLEAR PASS S12 今日结束" },
        { "2025-04-10T15:00:00Z", true, -1, "CLEAR PASS S12 还有 -1 天结束" },
        { "2025-04-07T00:00:00Z", false, 3, "CLEAR PASS S12 还有 3 天结束" },
        { "1969-12-31T23:59:59.999Z", false, 20188, "CLEAR PASS S12 还有 20188 天结束" },
    };
    const SteamPass pass = passSeason(12, "2025-01-10", "2025-04-10");
    for (const Case& c : cases) {
        EXPECT_EQ(pass.hasEnded(passInstant(c.instant)), c.ended) << c.instant;
        EXPECT_EQ(pass.daysLeft(passInstant(c.instant)), c.daysLeft) << c.instant;
        EXPECT_EQ(pass.countdownText(passInstant(c.instant)), c.text) << c.instant;
    }
    EXPECT_EQ(seoulDate(-1), (core::text::LocalDate { 1970, 1, 1 }));
    // The blank end is taken as given and cannot be read as a date, so the question throws instead
    // of falling back to ninety days.
    EXPECT_THROW((void)passSeason(1, "2025-01-10", " ").hasEnded(0), core::InvalidArgument);
}

TEST(SteamPassTest, ReadsAndWritesItsJsonForm)
{
    // An unknown key is ignored and absent fields take their defaults. On writing, those defaults
    // are left out, but announcement is written even when empty.
    const SteamPass pass
        = core::json::decode(R"({"season":5,"startDate":"2025-04-17","announcement":"","extra":1})", decodeSteamPass);
    EXPECT_EQ(pass, (SteamPass { 5, "2025-04-17", "", "", "", "", 0 }));
    EXPECT_EQ(core::json::encode(pass, encodeSteamPass), R"({"season":5,"startDate":"2025-04-17","announcement":""})");
    EXPECT_THROW((void)core::json::decode(R"({"season":5,"announcement":""})", decodeSteamPass), core::json::JsonError);
    EXPECT_EQ(pass.toString(),
        "SteamPass(season=5, startDate=2025-04-17, endDate=, image=, announcement=, endAnnouncement=, appId=0)");
}

TEST(SteamDatesTest, MonthNamesAndTheReleasePattern)
{
    EXPECT_EQ(monthOfName(MONTH_NAMES, "May"), 5);
    // Month names must match an entry in full, so a longer spelling is not found.
    EXPECT_FALSE(monthOfName(MONTH_SHORT_NAMES, "Sept").has_value());
    const auto match = RELEASE_DATE_PATTERN().matchEntire("12 Mar, 2020");
    ASSERT_TRUE(match.has_value());
    // Group 0 is the whole match, so day, month and year start at 1.
    EXPECT_EQ(*match->groups[1], "12");
    EXPECT_EQ(*match->groups[2], "Mar");
    EXPECT_EQ(*match->groups[3], "2020");
    EXPECT_FALSE(RELEASE_DATE_PATTERN().matches("Mar 12, 2020"));
}

TEST(SteamDatesTest, EveryThreadSeesTheSameSeoulZone)
{
    // The async policy forces separate threads; without it the calls could be deferred and run on
    // this one at get. Comparing addresses shows that both threads got the same object, not equal
    // copies.
    auto first = std::async(std::launch::async, [] { return &SEOUL(); });
    auto second = std::async(std::launch::async, [] { return &SEOUL(); });
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(SEOUL().id(), "Asia/Seoul");
}

} // namespace
} // namespace djmax::test
