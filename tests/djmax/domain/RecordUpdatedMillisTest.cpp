/*
 * Checks how Record::updatedMillis() turns its optional text into milliseconds since 1970.
 * millisOf() puts one text into an otherwise default Record, and two parameterised tables list
 * texts with their instant and texts that give nothing. Two further tests cover missing text and
 * years too far away for 64-bit milliseconds.
 */
#include "djmax/domain/Record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace djmax {
namespace {

std::optional<std::int64_t> millisOf(std::optional<std::string> text)
{
    Record record;
    record.updatedAt = std::move(text);
    return record.updatedMillis();
}

constexpr std::int64_t kBase = 1704164645000; // 2024-01-02T03:04:05Z

struct Accepted {
    const char* text;
    std::int64_t expected;
};

class UpdatedMillisAccepted : public ::testing::TestWithParam<Accepted> { };

TEST_P(UpdatedMillisAccepted, ReadsTheInstant)
{
    EXPECT_EQ(millisOf(GetParam().text), GetParam().expected) << GetParam().text;
}

// Fractions finer than a millisecond are rounded down, not towards zero: .1239 gives 123, and half
// a millisecond before 1970 gives -1. Offsets are subtracted, so 12:04:05+09:00 is 03:04:05Z.
INSTANTIATE_TEST_SUITE_P(Texts, UpdatedMillisAccepted,
    ::testing::Values(Accepted { "1970-01-01T00:00:01Z", 1000 }, Accepted { "2024-01-02T03:04:05Z", kBase },
        Accepted { "2024-01-02T03:04:05.1239Z", kBase + 123 }, Accepted { "2024-01-02T12:04:05+09:00", kBase },
        Accepted { "2024-01-01T22:04:05-05", kBase }, Accepted { "2024-01-02T03:04:05+00:00:00", kBase },
        Accepted { "2024-01-02t03:04:05z", kBase }, Accepted { "1969-12-31T23:59:59.9995Z", -1 },
        Accepted { "2024-02-29T00:00:00Z", 1709164800000 }, Accepted { "2024-01-02T03:04:05.123456789Z", kBase + 123 },
        Accepted { "+10000-01-01T00:00:00Z", 253402300800000 }, Accepted { "-0001-01-01T00:00:00Z", -62198755200000 },
        Accepted { "2024-01-02T03:04:05+18:00", kBase - 18 * 3600000LL }));

class UpdatedMillisRefused : public ::testing::TestWithParam<const char*> { };

TEST_P(UpdatedMillisRefused, GivesNothing)
{
    EXPECT_EQ(millisOf(GetParam()), std::nullopt) << GetParam();
}

// Several entries sit just past an accepted form: ten fraction digits where nine pass, +18:01
// where +18:00 passes, and a plus sign on a four-digit year.
INSTANTIATE_TEST_SUITE_P(Texts, UpdatedMillisRefused,
    ::testing::Values("2024-01-02 03:04:05Z", "2024-01-02T03:04Z", "2024-01-02T03:04:05",
        "2024-01-02T03:04:05.1234567891Z", "2023-02-29T00:00:00Z", "2024-02-30T00:00:00Z", "2024-01-02T24:00:00Z",
        "2024-01-02T03:04:05Zx", " 2024-01-02T03:04:05Z", "", "+2024-01-02T03:04:05Z", "2024-01-02T03:04:05+18:01",
        "2024-13-02T03:04:05Z", "2024-01-02T03:60:05Z", "2024-01-02T03:04:05.Z", "２０２４-01-02T03:04:05Z",
        "2000000000-01-01T00:00:00Z"));

TEST(UpdatedMillis, IsAbsentWithoutText)
{
    EXPECT_EQ(millisOf(std::nullopt), std::nullopt);
}

// A year of 1000000000 is still read and then clamped, while 2000000000 in the refused table gives
// nothing at all.
TEST(UpdatedMillis, SaturatesBeyondTheRangeOfMilliseconds)
{
    EXPECT_EQ(millisOf("+1000000000-01-01T00:00:00Z"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(millisOf("-1000000000-01-01T00:00:00Z"), std::numeric_limits<std::int64_t>::min());
}

} // namespace
} // namespace djmax
