#include "ui/motion/HexColor.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

struct ParseCase {
    const char* text;
    std::uint32_t argb;

    friend void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.text; }
};

class HexColorParsing : public ::testing::TestWithParam<ParseCase> { };

TEST_P(HexColorParsing, ReadsSixDigitsAsOpaqueAndEightWithAlphaFirst)
{
    EXPECT_EQ(parseHexColor(GetParam().text), Color { GetParam().argb });
    EXPECT_EQ(tryParseHexColor(GetParam().text), Color { GetParam().argb });
}

INSTANTIATE_TEST_SUITE_P(Cases, HexColorParsing,
    ::testing::Values(ParseCase { "#FF0000", 0xFFFF0000u }, ParseCase { "#80FF0000", 0x80FF0000u },
        ParseCase { "#d8dfec", 0xFFD8DFECu }, ParseCase { "#00000000", 0x00000000u },
        ParseCase { "#aBcDeF", 0xFFABCDEFu }));

TEST(HexColorParsing, RefusesTheWrongShapeAsAnUnknownColour)
{
    for (const char* text : { "#FFF", "FF0000", "", "#", "#FF00000", "FF0000FF0", " #FF0000", "#FF0000 " }) {
        try {
            (void)parseHexColor(text);
            ADD_FAILURE() << text;
        } catch (const core::InvalidArgument& failure) {
            EXPECT_EQ(failure.message(), "Unknown color") << text;
        }
        EXPECT_EQ(tryParseHexColor(text), std::nullopt) << text;
    }
}

TEST(HexColorParsing, RefusesNonHexDigitsAsANumberFormatError)
{
    for (const char* text : { "#GG0000", "#-00001", "#+FFFFF", "#12 456", "#ÄÄ0000" }) {
        EXPECT_THROW((void)parseHexColor(text), core::NumberFormatError) << text;
        EXPECT_EQ(tryParseHexColor(text), std::nullopt) << text;
    }
    try {
        (void)parseHexColor("#GG0000");
    } catch (const core::NumberFormatError& failure) {
        EXPECT_EQ(failure.message(), "Invalid number format: 'GG0000'");
    }
}

TEST(HexColorNormalizing, TrimsDropsOneHashAndUpperCases)
{
    EXPECT_EQ(normalizeHexColor("  #d8dfec \t"), "#D8DFEC");
    EXPECT_EQ(normalizeHexColor("d8dfec"), "#D8DFEC");
    EXPECT_EQ(normalizeHexColor("\u3000#ABCDEF"), "#ABCDEF");
    for (const char* text : { "zz", "##D8DFEC", "#D8DFE", "#D8DFEC0", "#D8 DFEC", "", "#80D8DFEC" }) {
        EXPECT_EQ(normalizeHexColor(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace motion
