/*
 * Checks which texts parseIsoInstant reads as an instant and which it refuses. One table pairs
 * accepted texts with their epoch milliseconds, many of them different spellings of the same base
 * instant; the other lists texts that must give an empty optional.
 */
#include "core/text/IsoInstant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

using core::text::parseIsoInstant;

constexpr std::int64_t base = 1704164645000; // 2024-01-02T03:04:05Z

struct AcceptedCase {
    const char* text;
    std::int64_t epochMillis;
};

class IsoInstantAccepted : public ::testing::TestWithParam<AcceptedCase> { };

TEST_P(IsoInstantAccepted, ReadsTheInstant)
{
    const auto instant = parseIsoInstant(GetParam().text);
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(instant.has_value()) << GetParam().text;
    EXPECT_EQ(instant->epochMillis(), GetParam().epochMillis) << GetParam().text;
}

// An offset is subtracted from the written time: 12:04:05+09:00 is 03:04:05Z. Digits finer than a
// millisecond are rounded towards the past, so .1239 adds 123 and 23:59:59.9995 on the last day of
// 1969 gives -1, not 0. Years too far away for 64-bit milliseconds clamp to the type's limits
// instead of being refused.
INSTANTIATE_TEST_SUITE_P(Table, IsoInstantAccepted,
    ::testing::Values(AcceptedCase { "2024-01-02T03:04:05Z", base }, AcceptedCase { "2024-01-02t03:04:05z", base },
        AcceptedCase { "1970-01-01T00:00:01Z", 1000 }, AcceptedCase { "2024-01-02T03:04:05.1239Z", base + 123 },
        AcceptedCase { "2024-01-02T03:04:05.5Z", base + 500 },
        AcceptedCase { "2024-01-02T03:04:05.123456789Z", base + 123 },
        AcceptedCase { "2024-01-02T12:04:05+09:00", base }, AcceptedCase { "2024-01-02T11:04:05+08:00", base },
        AcceptedCase { "2024-01-01T22:04:05-05", base }, AcceptedCase { "2024-01-02T03:04:35+00:00:30", base },
        AcceptedCase { "2024-01-02T21:04:05+18:00", base }, AcceptedCase { "1969-12-31T23:59:59.9995Z", -1 },
        AcceptedCase { "1969-12-31T23:59:59Z", -1000 }, AcceptedCase { "2024-02-29T00:00:00Z", 1709164800000 },
        AcceptedCase { "-0001-01-01T00:00:00Z", -62198755200000 },
        AcceptedCase { "+10000-01-01T00:00:00Z", 253402300800000 },
        AcceptedCase { "+1000000000-01-01T00:00:00Z", std::numeric_limits<std::int64_t>::max() },
        AcceptedCase { "-1000000000-01-01T00:00:00Z", std::numeric_limits<std::int64_t>::min() }));

class IsoInstantRefused : public ::testing::TestWithParam<const char*> { };

TEST_P(IsoInstantRefused, GivesNothing)
{
    EXPECT_EQ(parseIsoInstant(GetParam()), std::nullopt) << GetParam();
}

// Near misses of the accepted rows. A plus sign needs a year of more than four digits, and such a
// year needs a sign, so both "+2024" and "20240" fail. A fraction has one to nine digits, an
// offset ends at 18:00 and needs its colons, and full-width digits do not count as digits.
INSTANTIATE_TEST_SUITE_P(Table, IsoInstantRefused,
    ::testing::Values("", "2024-01-02 03:04:05Z", "2024-01-02T03:04Z", "2024-01-02T03:04:05",
        "2024-01-02T03:04:05.1234567890Z", "2024-01-02T03:04:05.Z", "2023-02-29T00:00:00Z", "2024-02-30T00:00:00Z",
        "2024-01-02T24:00:00Z", "2024-01-02T03:60:05Z", "2024-01-02T03:04:60Z", "2024-13-02T03:04:05Z",
        "2024-00-02T03:04:05Z", "2024-01-00T03:04:05Z", "2024-01-02T03:04:05Zx", " 2024-01-02T03:04:05Z",
        "+2024-01-02T03:04:05Z", "20240-01-02T03:04:05Z", "+20000000000-01-02T03:04:05Z", "+2000000000-01-02T03:04:05Z",
        "24-01-02T03:04:05Z", "2024-1-02T03:04:05Z", "2024-01-02T3:04:05Z", "2024-01-02T03:04:05+18:01",
        "2024-01-02T03:04:05+19", "2024-01-02T03:04:05+08:60", "2024-01-02T03:04:05+0800", "2024-01-02T03:04:05+8",
        "2024-01-02T03:04:05+08:00:60", "2024-01-02T03:04:05+", "２０２４-01-02T03:04:05Z", "2024-01-02T03:04:05.１Z"));

} // namespace
