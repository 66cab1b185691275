/*
 * Checks which code points count as white space, and that isBlank and the three trim functions
 * agree with that set on UTF-8 text, including multi-byte spaces and ill-formed bytes.
 */
#include "core/text/Whitespace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace core::text;

TEST(Whitespace, HoldsExactlyTheAppSet)
{
    // The no-break spaces 0xA0, 0x2007 and 0x202F belong to the set, and so do the separators 0x1C
    // to 0x1F.
    for (char32_t c : { 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0xA0, 0x1680, 0x2000, 0x2007,
             0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000 }) {
        EXPECT_TRUE(isWhitespace(c)) << std::hex << static_cast<unsigned>(c);
    }
    // Neighbours of the accepted ranges and likely confusions: the next-line control 0x85 and the
    // zero-width space 0x200B stay outside.
    for (char32_t c : { 0x00, 0x08, 0x0E, 0x1B, 0x21, 0x85, 0x180E, 0x200B, 0x2060, 0xFEFF, 0x3001, 0x61 }) {
        EXPECT_FALSE(isWhitespace(c)) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(Whitespace, BlankMeansEmptyOrWhiteSpaceOnly)
{
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t\n"));
    EXPECT_TRUE(isBlank("\xE3\x80\x80\xC2\xA0")) << "ideographic and no-break spaces";
    EXPECT_FALSE(isBlank("\xE2\x80\x8B")) << "zero-width space is not white space";
    EXPECT_FALSE(isBlank(" x "));
    EXPECT_FALSE(isBlank("\xC3")) << "an ill-formed byte is U+FFFD, not blank";
}

struct TrimCase {
    std::string text;
    std::string both;
    std::string start;
    std::string end;
};

class Trimming : public ::testing::TestWithParam<TrimCase> { };

TEST_P(Trimming, RemovesWhiteSpaceAtTheEnds)
{
    EXPECT_EQ(trim(GetParam().text), GetParam().both);
    EXPECT_EQ(trimStart(GetParam().text), GetParam().start);
    EXPECT_EQ(trimEnd(GetParam().text), GetParam().end);
}

// Inner spaces are kept, and an all-space text becomes empty in each form. In the last row the
// ill-formed byte is not white space, so trimming stops there and leaves it unrepaired.
INSTANTIATE_TEST_SUITE_P(Table, Trimming,
    ::testing::Values(TrimCase { "", "", "", "" }, TrimCase { "   ", "", "", "" },
        TrimCase { " a b ", "a b", "a b ", " a b" },
        TrimCase { "\xE3\x80\x80名字\xE3\x80\x80", "名字", "名字\xE3\x80\x80", "\xE3\x80\x80名字" },
        TrimCase { "\xE2\x80\x8Bx\xE2\x80\x8B", "\xE2\x80\x8Bx\xE2\x80\x8B", "\xE2\x80\x8Bx\xE2\x80\x8B",
            "\xE2\x80\x8Bx\xE2\x80\x8B" },
        TrimCase { "\t\xC3 ", "\xC3", "\xC3 ", "\t\xC3" }));

} // namespace
