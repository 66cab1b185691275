/*
 * Checks the text forms of double and float values, and that a double's text loses nothing. Two
 * value tables drive parameterized tests that compare doubleToText and floatToText with exact
 * strings, covering plain and scientific notation, signed zero, NaN and infinity. A further test
 * sends pseudo-random bit patterns through doubleToText and std::from_chars and compares the
 * result with the input byte for byte.
 */
#include "core/text/DoubleText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

using core::text::doubleToText;
using core::text::floatToText;

struct DoubleCase {
    double value;
    const char* text;
};

class DoubleTextTable : public ::testing::TestWithParam<DoubleCase> { };

TEST_P(DoubleTextTable, WritesThePlatformForm)
{
    EXPECT_EQ(doubleToText(GetParam().value), GetParam().text);
}

// The rows pin where the notation changes: 0.001 and 9999999.0 stay plain, while 1e-4 and 1e7
// become "1.0E-4" and "1.0E7". Both forms keep at least one digit after the point. The smallest
// denormal must read "4.9E-324", although "5E-324" would parse to the same value.
INSTANTIATE_TEST_SUITE_P(PlainAndScientific, DoubleTextTable,
    ::testing::Values(DoubleCase { 9500.0, "9500.0" }, DoubleCase { 0.001, "0.001" }, DoubleCase { 2.675, "2.675" },
        DoubleCase { 1.0, "1.0" }, DoubleCase { -1.5, "-1.5" }, DoubleCase { 0.1, "0.1" },
        DoubleCase { 100.0, "100.0" }, DoubleCase { 9999999.0, "9999999.0" }, DoubleCase { 1234567.125, "1234567.125" },
        DoubleCase { 0.0015, "0.0015" }, DoubleCase { 1.2e7, "1.2E7" }, DoubleCase { 1e7, "1.0E7" },
        DoubleCase { 1e-4, "1.0E-4" }, DoubleCase { 5e-4, "5.0E-4" }, DoubleCase { 0.00099, "9.9E-4" },
        DoubleCase { 1e10, "1.0E10" }, DoubleCase { -1.25e-300, "-1.25E-300" },
        DoubleCase { std::numeric_limits<double>::max(), "1.7976931348623157E308" },
        DoubleCase { std::numeric_limits<double>::denorm_min(), "4.9E-324" }, DoubleCase { 0.0, "0.0" },
        DoubleCase { -0.0, "-0.0" }, DoubleCase { std::numeric_limits<double>::quiet_NaN(), "NaN" },
        DoubleCase { std::numeric_limits<double>::infinity(), "Infinity" },
        DoubleCase { -std::numeric_limits<double>::infinity(), "-Infinity" }));

struct FloatCase {
    float value;
    const char* text;
};

class FloatTextTable : public ::testing::TestWithParam<FloatCase> { };

TEST_P(FloatTextTable, UsesTheShortestDigitsOfTheFloat)
{
    EXPECT_EQ(floatToText(GetParam().value), GetParam().text);
}

// A float gets the digits its own precision needs: 0.1F gives "0.1", whereas widening it to double
// first would bring out 0.10000000149011612.
INSTANTIATE_TEST_SUITE_P(Floats, FloatTextTable,
    ::testing::Values(FloatCase { 0.1F, "0.1" }, FloatCase { 2.675F, "2.675" }, FloatCase { 1.0e10F, "1.0E10" },
        FloatCase { 3.4028235e38F, "3.4028235E38" }, FloatCase { -0.0F, "-0.0" }, FloatCase { 1.0e-5F, "1.0E-5" },
        FloatCase { std::numeric_limits<float>::denorm_min(), "1.4E-45" },
        FloatCase { std::numeric_limits<float>::quiet_NaN(), "NaN" }));

TEST(DoubleText, ReadsBackAsTheSameDouble)
{
    // The fixed seed gives the same 2000 bit patterns on every run, so a failure can be repeated.
    std::mt19937_64 random(42);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs are covered by the table; a NaN's text could not bring back its
        // exact bits.
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = doubleToText(value);
        double back = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ec, std::errc()) << text;
        // Comparing bytes also tells -0.0 from 0.0, which == treats as equal.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

} // namespace
