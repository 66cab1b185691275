/*
 * Checks how a scalar Value becomes text and how such text is read as an integer, a whole number,
 * a decimal or a boolean. primitiveContent starts from a parsed tree, while the reading functions
 * take plain text, so their tables also hold forms that JSON does not allow, such as 007 and
 * +4.25. Text that cannot be read is expected to give nullopt, not an exception.
 */
#include "core/json/PrimitiveContent.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace core::json;

TEST(PrimitiveContent, IsTheTextOfAStringNumberOrBoolean)
{
    const Value v = parse(R"({"n":12.50,"s":"12","t":true,"f":false,"e":"","z":null,"a":[],"o":{}})");
    EXPECT_EQ(primitiveContent(*v.find("n")), "12.50");
    EXPECT_EQ(primitiveContent(*v.find("s")), "12");
    EXPECT_EQ(primitiveContent(*v.find("t")), "true");
    EXPECT_EQ(primitiveContent(*v.find("f")), "false");
    // An empty string still counts as content, so this is "" and not nullopt. Null, arrays and
    // objects are the kinds without content.
    EXPECT_EQ(primitiveContent(*v.find("e")), "");
    EXPECT_EQ(primitiveContent(*v.find("z")), std::nullopt);
    EXPECT_EQ(primitiveContent(*v.find("a")), std::nullopt);
    EXPECT_EQ(primitiveContent(*v.find("o")), std::nullopt);
}

constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();

// One text with the result expected from each integer reader, where nullopt means it is refused.
// Side by side they show the difference: 1e3 is refused by parseInteger but is 1000 for
// parseWholeNumber.
struct IntegerCase {
    const char* text;
    std::optional<std::int64_t> integer; // parseInteger
    std::optional<std::int64_t> whole; // parseWholeNumber
};

TEST(PrimitiveContent, ReadsIntegers)
{
    // With an exponent the exact value decides: 100e-2 is 1, 15e-1 would be 1.5 and is refused,
    // 922337203685477580e1 still fits 64 bits and 1e19 does not. A decimal point is refused even
    // when the value is whole, as in 7.0.
    const IntegerCase cases[] = {
        { "0", 0, 0 },
        { "-0", 0, 0 },
        { "123", 123, 123 },
        { "-42", -42, -42 },
        { "007", 7, 7 },
        { "9223372036854775807", kMax, kMax },
        { "-9223372036854775808", kMin, kMin },
        { "9223372036854775808", std::nullopt, std::nullopt },
        { "-9223372036854775809", std::nullopt, std::nullopt },
        { "1e3", std::nullopt, 1000 },
        { "1E+3", std::nullopt, 1000 },
        { "100e-2", std::nullopt, 1 },
        { "-25e-1", std::nullopt, std::nullopt },
        { "15e-1", std::nullopt, std::nullopt },
        { "0e999999999999", std::nullopt, 0 },
        { "9223372036854775807e0", std::nullopt, kMax },
        { "922337203685477580e1", std::nullopt, 9223372036854775800 },
        { "1e19", std::nullopt, std::nullopt },
        { "1e999999999999999999999", std::nullopt, std::nullopt },
        { "7.0", std::nullopt, std::nullopt },
        { "1.5", std::nullopt, std::nullopt },
        { "+1", std::nullopt, std::nullopt },
        { " 1", std::nullopt, std::nullopt },
        { "1 ", std::nullopt, std::nullopt },
        { "", std::nullopt, std::nullopt },
        { "-", std::nullopt, std::nullopt },
        { "1e", std::nullopt, std::nullopt },
        { "e3", std::nullopt, std::nullopt },
        { "0x10", std::nullopt, std::nullopt },
        { "true", std::nullopt, std::nullopt },
        { "null", std::nullopt, std::nullopt },
        { "abc", std::nullopt, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseInteger(c.text), c.integer);
        EXPECT_EQ(parseWholeNumber(c.text), c.whole);
    }
}

TEST(PrimitiveContent, ReadsDecimals)
{
    // Values out of range are not refused here: 1e999 becomes infinity and 1e-400 becomes 0,
    // although the words Infinity and NaN give nullopt. Leading spaces and trailing characters
    // also make the whole text unreadable.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        { "2.5", 2.5 },
        { "12.50", 12.5 },
        { "-3", -3.0 },
        { "+4.25", 4.25 },
        { "1e3", 1000.0 },
        { "5.", 5.0 },
        { ".5", 0.5 },
        { "1e-400", 0.0 },
        { "1e999", std::numeric_limits<double>::infinity() },
        { "-1e999", -std::numeric_limits<double>::infinity() },
        { "0."
          "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000001",
            0.0 },
        { "NaN", std::nullopt },
        { "Infinity", std::nullopt },
        { "inf", std::nullopt },
        { "0x1p3", std::nullopt },
        { " 1", std::nullopt },
        { "1.5f", std::nullopt },
        { "", std::nullopt },
        { ".", std::nullopt },
        { "-", std::nullopt },
        { "1e", std::nullopt },
        { "true", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDecimal(c.text), c.value);
    }
    // Negative zero compares equal to 0.0, so only signbit can show that the sign was kept.
    EXPECT_TRUE(std::signbit(*parseDecimal("-1e-400")));
    // 1e39 fits a double but lies above the float maximum of about 3.4e38, and 1e-50 is below the
    // smallest float, so these two depend on the narrower range.
    EXPECT_EQ(parseDecimalFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseDecimalFloat("1e-50"), 0.0F);
    EXPECT_EQ(parseDecimalFloat("0.1"), 0.1F);
}

TEST(PrimitiveContent, ReadsBooleansInAnyCase)
{
    for (const char* text : { "true", "TRUE", "True", "tRuE" }) {
        EXPECT_EQ(parseBoolean(text), true) << text;
    }
    for (const char* text : { "false", "FALSE", "False" }) {
        EXPECT_EQ(parseBoolean(text), false) << text;
    }
    // Only the letter case is flexible; spaces are not trimmed and 1 or 0 does not stand for a
    // boolean.
    for (const char* text : { "", "1", "0", "yes", "true ", " true", "truee", "null" }) {
        EXPECT_EQ(parseBoolean(text), std::nullopt) << text;
    }
}

} // namespace
