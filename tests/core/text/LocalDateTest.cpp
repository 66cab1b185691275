/*
 * Checks the calendar date type: reading and writing ISO text, converting to and from days since
 * 1970-01-01, and adding days or months. Reading is table-driven and returns an empty optional for
 * refused text, whereas arithmetic that leaves the supported range throws core::InvalidArgument.
 */
#include "core/text/LocalDate.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using core::text::LocalDate;
using core::text::parseIsoDate;

struct ParseCase {
    const char* text;
    std::optional<LocalDate> date;
};

class IsoDateParsing : public ::testing::TestWithParam<ParseCase> { };

TEST_P(IsoDateParsing, AcceptsOnlyRealDatesInTheStrictForm)
{
    EXPECT_EQ(parseIsoDate(GetParam().text), GetParam().date) << GetParam().text;
}

// Reading takes exactly four year digits and two each for month and day, with nothing before or
// after. The day is checked against the real month: 2000 is a leap year because 400 divides it,
// 1900 is not, so only the former has a 29 February. Year 0 is valid.
INSTANTIATE_TEST_SUITE_P(Table, IsoDateParsing,
    ::testing::Values(ParseCase { "2024-03-05", LocalDate { 2024, 3, 5 } },
        ParseCase { "2024-02-29", LocalDate { 2024, 2, 29 } }, ParseCase { "2000-02-29", LocalDate { 2000, 2, 29 } },
        ParseCase { "0000-01-01", LocalDate { 0, 1, 1 } }, ParseCase { "9999-12-31", LocalDate { 9999, 12, 31 } },
        ParseCase { "2023-02-29", std::nullopt }, ParseCase { "1900-02-29", std::nullopt },
        ParseCase { "2024-02-30", std::nullopt }, ParseCase { "2024-04-31", std::nullopt },
        ParseCase { "2024-13-01", std::nullopt }, ParseCase { "2024-00-10", std::nullopt },
        ParseCase { "2024-01-00", std::nullopt }, ParseCase { "2024-1-05", std::nullopt },
        ParseCase { "24-01-05", std::nullopt }, ParseCase { "2024-01-05 ", std::nullopt },
        ParseCase { " 2024-01-05", std::nullopt }, ParseCase { "2024/01/05", std::nullopt },
        ParseCase { "+2024-01-05", std::nullopt }, ParseCase { "2024-01-05T00:00", std::nullopt },
        ParseCase { "２０２４-01-05", std::nullopt }, ParseCase { "", std::nullopt }));

TEST(LocalDateText, WritesIsoWithExpandedYears)
{
    EXPECT_EQ((LocalDate { 2024, 3, 5 }).toIsoText(), "2024-03-05");
    EXPECT_EQ((LocalDate { 7, 1, 9 }).toIsoText(), "0007-01-09");
    EXPECT_EQ((LocalDate { 0, 1, 1 }).toIsoText(), "0000-01-01");
    // Years outside 0 to 9999 always carry a sign, and the digits are padded to at least four, so
    // -1 becomes "-0001". parseIsoDate has no row that accepts such a signed year.
    EXPECT_EQ((LocalDate { 10000, 1, 1 }).toIsoText(), "+10000-01-01");
    EXPECT_EQ((LocalDate { -1, 12, 31 }).toIsoText(), "-0001-12-31");
    EXPECT_EQ((LocalDate { -12345, 6, 7 }).toIsoText(), "-12345-06-07");
}

TEST(LocalDateArithmetic, ConvertsEpochDays)
{
    EXPECT_EQ((LocalDate { 1970, 1, 1 }).toEpochDay(), 0);
    EXPECT_EQ((LocalDate { 1969, 12, 31 }).toEpochDay(), -1);
    // Thirty years of 365 days plus 7 leap days make 10957, and January and February 2000 add 31 +
    // 29, giving 11017.
    EXPECT_EQ((LocalDate { 2000, 3, 1 }).toEpochDay(), 11017);
    EXPECT_EQ((LocalDate { 0, 1, 1 }).toEpochDay(), -719528);
    // The samples sit on edges: -719528 is the first day of year 0, 59 is 1 March 1970, 11016 is
    // 29 February 2000 and 2932896 is the last day of 9999.
    for (std::int64_t day : { -1000000LL, -719528LL, -1LL, 0LL, 59LL, 11016LL, 2932896LL, 100000000LL }) {
        EXPECT_EQ(LocalDate::ofEpochDay(day).toEpochDay(), day);
    }
    EXPECT_EQ(LocalDate::ofEpochDay(19787), (LocalDate { 2024, 3, 5 }));
}

TEST(LocalDateArithmetic, AddsDaysAndMonths)
{
    EXPECT_EQ((LocalDate { 2025, 1, 1 }).plusDays(90), (LocalDate { 2025, 4, 1 }));
    EXPECT_EQ((LocalDate { 2024, 3, 1 }).plusDays(-1), (LocalDate { 2024, 2, 29 }));
    // When the target month is shorter, the day drops to that month's last one and does not spill
    // into the next month.
    EXPECT_EQ((LocalDate { 2024, 1, 31 }).plusMonths(1), (LocalDate { 2024, 2, 29 }));
    EXPECT_EQ((LocalDate { 2023, 5, 31 }).plusMonths(-3), (LocalDate { 2023, 2, 28 }));
    EXPECT_EQ((LocalDate { 2024, 11, 15 }).plusMonths(3), (LocalDate { 2025, 2, 15 }));
    // Year 0 lies between 1 and -1, so one month before January of year 1 is December of year 0.
    EXPECT_EQ((LocalDate { 1, 1, 15 }).plusMonths(-1), (LocalDate { 0, 12, 15 }));
    EXPECT_LT((LocalDate { 2024, 2, 29 }), (LocalDate { 2024, 3, 1 }));
    // The int64 extremes must be refused, not wrapped around to a plausible date. The cast to void
    // discards a result that is not wanted here.
    EXPECT_THROW((void)(LocalDate { 2024, 1, 1 }).plusDays(INT64_MAX), core::InvalidArgument);
    EXPECT_THROW((void)LocalDate::ofEpochDay(INT64_MIN), core::InvalidArgument);
}

} // namespace
