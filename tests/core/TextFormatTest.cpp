#include "core/TextFormat.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::format;
using core::FormatArg;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

struct FormatCase {
    const char* name;
    const char* pattern;
    std::vector<FormatArg> args;
    std::string expected;
};

void PrintTo(const FormatCase& formatCase, std::ostream* out)
{
    *out << formatCase.pattern;
}

class Formatting : public ::testing::TestWithParam<FormatCase> { };

TEST_P(Formatting, WritesTheExpectedText)
{
    EXPECT_EQ(format(GetParam().pattern, GetParam().args), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(FixedPointRoundsHalfUpOnTheShortestText, Formatting,
    ::testing::Values(FormatCase { "TwoSixSevenFive", "%.2f", { 2.675 }, "2.68" },
        FormatCase { "OnePointZeroZeroFive", "%.2f", { 1.005 }, "1.01" },
        FormatCase { "NearlyOne", "%.2f", { 0.995 }, "1.00" }, FormatCase { "HalfToOne", "%.0f", { 0.5 }, "1" },
        FormatCase { "TwoAndAHalf", "%.0f", { 2.5 }, "3" }, FormatCase { "TinyToZero", "%.2f", { 0.0005 }, "0.00" },
        FormatCase { "TinyUp", "%.2f", { 0.005 }, "0.01" }, FormatCase { "IntegerArgument", "%f", { 5 }, "5.000000" },
        FormatCase { "LargeExponent", "%.2f", { 1.0e10 }, "10000000000.00" },
        FormatCase { "NegativeZero", "%.2f", { -0.0 }, "-0.00" },
        FormatCase { "NegativeTiny", "%.2f", { -0.001 }, "-0.00" },
        FormatCase { "PlusZero", "%+.2f", { 0.0 }, "+0.00" },
        FormatCase { "CarryThroughNines", "%.2f", { 9.995 }, "10.00" },
        FormatCase { "FloatUsesItsOwnDigits", "%.2f", { 2.675F }, "2.68" },
        FormatCase { "FloatDefaultPrecision", "%f", { 0.1F }, "0.100000" },
        FormatCase { "PrecisionPastDigits", "%.3f", { 1.5 }, "1.500" },
        FormatCase { "DotWithoutDigits", "%.f", { 2.5 }, "3" },
        FormatCase { "SmallScientific", "%.5f", { 1.5e-5 }, "0.00002" },
        FormatCase { "Percent", "%.1f%%", { 99.95 }, "100.0%" },
        FormatCase { "Suffix", "差 %.2f DJP", { 12.345 }, "差 12.35 DJP" },
        FormatCase { "NegativeRoundsAwayFromZero", "%.1f", { -0.25 }, "-0.3" }),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(FlagsAndWidths, Formatting,
    ::testing::Values(FormatCase { "PlusInteger", "%+d", { 5 }, "+5" },
        FormatCase { "PlusWinsOverSpace", "%+ d", { 5 }, "+5" }, FormatCase { "Space", "% d", { 5 }, " 5" },
        FormatCase { "ZeroPadAfterSign", "%05d", { -42 }, "-0042" },
        FormatCase { "LeftIgnoresZero", "%-05d", { 42 }, "42   " },
        FormatCase { "Grouping", "%,d", { -1234567 }, "-1,234,567" },
        FormatCase { "GroupingFixed", "%,.2f", { 1234.5 }, "1,234.50" },
        FormatCase { "ZeroPadIsNotGrouped", "%,010d", { 1234567 }, "01,234,567" },
        FormatCase { "GroupShort", "%,d", { 123 }, "123" }, FormatCase { "RightAlign", "%6.2f", { 3.14159 }, "  3.14" },
        FormatCase { "LeftAlign", "%-6dx", { 7 }, "7     x" }, FormatCase { "RepeatedFlags", "%++--d|", { 1 }, "+1|" },
        FormatCase { "WidthCountsUtf16Units", "%4s|", { "中文" }, "  中文|" },
        FormatCase { "WidthCountsPairsAsTwo", "%3s|", { "\xF0\x9F\x8E\xB5" }, " \xF0\x9F\x8E\xB5|" }),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(Integers, Formatting,
    ::testing::Values(FormatCase { "TruncatesPositive", "%d", { 3.99 }, "3" },
        FormatCase { "TruncatesNegative", "%d", { -3.99 }, "-3" }, FormatCase { "NanIsZero", "%d", { nan }, "0" },
        FormatCase { "ClampsHigh", "%d", { 1e300 }, "9223372036854775807" },
        FormatCase { "ClampsLow", "%d", { -infinity }, "-9223372036854775808" },
        FormatCase { "MinimumInt64", "%d", { std::numeric_limits<std::int64_t>::min() }, "-9223372036854775808" },
        FormatCase { "PrecisionIgnored", "%.3d", { 5 }, "5" },
        FormatCase { "Unsigned", "%d", { 4000000000U }, "4000000000" },
        FormatCase { "Int8", "%d", { std::int8_t { -8 } }, "-8" }),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(Hexadecimal, Formatting,
    ::testing::Values(FormatCase { "Int32MinusOne", "%x", { -1 }, "ffffffff" },
        FormatCase { "Int64MinusOne", "%x", { std::int64_t { -1 } }, "ffffffffffffffff" },
        FormatCase { "Int8MinusOne", "%x", { std::int8_t { -1 } }, "ff" },
        FormatCase { "Int16MinusOne", "%x", { std::int16_t { -1 } }, "ffff" },
        FormatCase { "Upper", "%X", { 255 }, "FF" }, FormatCase { "ZeroPad", "%08x", { 255 }, "000000ff" },
        FormatCase { "PlusIgnored", "%+x", { 255 }, "ff" }, FormatCase { "Zero", "%x", { 0 }, "0" },
        FormatCase { "UnsignedByteKeepsValue", "%x", { std::uint8_t { 200 } }, "c8" }),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(NotANumberAndInfinity, Formatting,
    ::testing::Values(FormatCase { "Nan", "%f", { nan }, "NaN" },
        FormatCase { "NanIgnoresPlus", "%+f", { nan }, "NaN" },
        FormatCase { "PlusInfinity", "%+f", { infinity }, "+Infinity" },
        FormatCase { "NoZeroPadForInfinity", "%08.2f", { -infinity }, "-Infinity" },
        FormatCase { "NanPadsWithSpaces", "%10f", { nan }, "       NaN" },
        FormatCase { "FloatInfinity", "%f", { std::numeric_limits<float>::infinity() }, "Infinity" }),
    [](const auto& testCase) { return testCase.param.name; });

struct Song {
    int id;
    [[nodiscard]] std::string toString() const { return "Song(id=" + std::to_string(id) + ")"; }
};

INSTANTIATE_TEST_SUITE_P(Texts, Formatting,
    ::testing::Values(FormatCase { "Precision", "%.3s", { "abcdef" }, "abc" },
        FormatCase { "Null", "%s", { nullptr }, "null" }, FormatCase { "UpperNull", "%S", { nullptr }, "NULL" },
        FormatCase { "PadLeft", "%5s", { "ab" }, "   ab" }, FormatCase { "PadRight", "%-5s", { "ab" }, "ab   " },
        FormatCase { "UpperFull", "%S", { "straße" }, "STRASSE" },
        FormatCase { "DoubleText", "%s", { 1.0e7 }, "1.0E7" }, FormatCase { "FloatText", "%s", { 0.1F }, "0.1" },
        FormatCase { "IntegerText", "%s", { -12 }, "-12" }, FormatCase { "Boolean", "%s", { true }, "true" },
        FormatCase { "TextForm", "%s", { Song { 7 } }, "Song(id=7)" },
        FormatCase { "AbsentOptional", "%s", { std::optional<int>() }, "null" },
        FormatCase { "PresentOptional", "%d", { std::optional<int>(4) }, "4" },
        FormatCase { "PrecisionKeepsPairsWhole", "%.2s", { "a\xF0\x9F\x8E\xB5" }, "a" },
        FormatCase { "OwnedText", "%s", { std::string("own") }, "own" }),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(PatternWalk, Formatting,
    ::testing::Values(FormatCase { "Indexes", "%2$s %1$s", { "a", "b" }, "b a" },
        FormatCase { "IndexDoesNotMoveCounter", "%2$s %s", { "a", "b" }, "b a" },
        FormatCase { "IndexZeroIsSequential", "%0$s%s", { "a", "b" }, "ab" }, FormatCase { "Percent", "%%", {}, "%" },
        FormatCase { "PaddedPercent", "%5%", {}, "    %" }, FormatCase { "LineFeed", "a%nb", {}, "a\nb" },
        FormatCase { "Empty", "", {}, "" }, FormatCase { "NoConversion", "plain 中文", {}, "plain 中文" },
        FormatCase { "UnusedArguments", "%d", { 1, 2, 3 }, "1" }, FormatCase { "Slash", "%d / %d", { 3, 4 }, "3 / 4" }),
    [](const auto& testCase) { return testCase.param.name; });

template <typename Failure> std::string failureText(const char* pattern, std::vector<FormatArg> args)
{
    try {
        (void)format(pattern, args);
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "no failure";
}

TEST(FormatFailures, NamesTheProblem)
{
    EXPECT_EQ(failureText<core::InvalidArgument>("50%", {}), "Unterminated format specifier: 50%");
    EXPECT_EQ(failureText<core::InvalidArgument>("%-08.2", { 1.0 }), "Unterminated format specifier: %-08.2");
    EXPECT_EQ(failureText<core::InvalidArgument>("%2$", { 1 }), "Unterminated format specifier: %2$");
    EXPECT_EQ(failureText<core::InvalidState>("%q", { 1 }), "Unsupported conversion %q");
    EXPECT_EQ(failureText<core::InvalidState>("%中", { 1 }), "Unsupported conversion %中");
    EXPECT_EQ(failureText<core::InvalidState>("%d", { "5" }), "%d needs a number");
    EXPECT_EQ(failureText<core::InvalidState>("%d", { nullptr }), "%d needs a number");
    EXPECT_EQ(failureText<core::InvalidState>("%d", { true }), "%d needs a number");
    EXPECT_EQ(failureText<core::InvalidState>("%f", { "1.5" }), "%f needs a number");
    EXPECT_EQ(failureText<core::InvalidState>("%x", { 1.0 }), "%x needs an integer");
    EXPECT_EQ(failureText<core::InvalidState>("%X", { nullptr }), "%x needs an integer");
}

TEST(FormatFailures, TakesTheArgumentBeforeLookingAtTheConversion)
{
    EXPECT_THROW((void)format("%q"), core::IndexOutOfRange);
    EXPECT_THROW((void)format("%s %s", { "a" }), core::IndexOutOfRange);
    EXPECT_THROW((void)format("%3$s", { "a", "b" }), core::IndexOutOfRange);
}

TEST(FormatFailures, RefusesNumbersPastThirtyTwoBits)
{
    EXPECT_THROW((void)format("%2147483648$s", { "a" }), core::NumberFormatError);
    // A width that wrapped around would pad to nonsense; it fails like the index instead.
    EXPECT_THROW((void)format("%4294967297d", { 1 }), core::NumberFormatError);
    EXPECT_THROW((void)format("%.4294967297f", { 1.0 }), core::NumberFormatError);
}

} // namespace
