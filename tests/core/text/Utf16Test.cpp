/*
 * Checks helpers that treat UTF-8 strings as if they were UTF-16: length, prefix, index
 * conversion, ordering and conversion both ways. The shared samples cover characters of one unit
 * and a surrogate pair of two units. The expected values show that a pair is never split and that
 * ill-formed input counts as U+FFFD.
 */
#include "core/text/Utf16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace core::text;

const std::string emoji = "\xF0\x9F\x8E\xB5"; // U+1F3B5, a surrogate pair
const std::string hanzi = "\xE4\xB8\xAD"; // U+4E2D
const std::string privateUse = "\xEE\x80\x80"; // U+E000

TEST(Utf16Length, CountsCodeUnits)
{
    EXPECT_EQ(utf16Length(""), 0U);
    EXPECT_EQ(utf16Length("abc"), 3U);
    EXPECT_EQ(utf16Length(hanzi + hanzi), 2U);
    EXPECT_EQ(utf16Length(emoji), 2U);
    EXPECT_EQ(utf16Length("a" + emoji + hanzi), 4U);
    // The two bytes begin a four-byte sequence that never ends. They become one replacement
    // character, so with the "a" there are two units.
    EXPECT_EQ(utf16Length("a\xF0\x9F"), 2U) << "a truncated sequence is one U+FFFD";
}

struct PrefixCase {
    std::string text;
    // Limit in UTF-16 units, not bytes or characters.
    std::size_t maxUnits;
    std::string prefix;
};

class Utf16Prefix : public ::testing::TestWithParam<PrefixCase> { };

TEST_P(Utf16Prefix, CutsWithoutSplittingAPair)
{
    EXPECT_EQ(utf16Prefix(GetParam().text, GetParam().maxUnits), GetParam().prefix);
}

// With a limit of 2, "a" plus the emoji would be cut between the halves of the pair, so only "a"
// is kept; a limit of 3 fits both. The result can therefore be shorter than the limit, even empty,
// as for the emoji alone with a limit of 1.
INSTANTIATE_TEST_SUITE_P(Table, Utf16Prefix,
    ::testing::Values(PrefixCase { "abcdef", 3, "abc" }, PrefixCase { "abc", 10, "abc" }, PrefixCase { "abc", 0, "" },
        PrefixCase { hanzi + hanzi + hanzi, 2, hanzi + hanzi }, PrefixCase { "a" + emoji + "b", 2, "a" },
        PrefixCase { "a" + emoji + "b", 3, "a" + emoji }, PrefixCase { emoji, 1, "" }));

TEST(Utf16Index, ConvertsBetweenUnitsAndBytes)
{
    // In bytes, "a" is at 0, the emoji at 1 to 4 and the last character at 5 to 7, eight in all.
    const std::string text = "a" + emoji + hanzi; // units: a=0, pair=1..2, hanzi=3
    EXPECT_EQ(byteOffsetOfUtf16Index(text, 0), 0U);
    EXPECT_EQ(byteOffsetOfUtf16Index(text, 1), 1U);
    EXPECT_EQ(byteOffsetOfUtf16Index(text, 2), 1U) << "inside the pair gives its start";
    EXPECT_EQ(byteOffsetOfUtf16Index(text, 3), 5U);
    EXPECT_EQ(byteOffsetOfUtf16Index(text, 4), text.size());
    // Indices past the end are clamped to the byte size.
    EXPECT_EQ(byteOffsetOfUtf16Index(text, 99), text.size());

    EXPECT_EQ(utf16IndexOfByteOffset(text, 0), 0U);
    EXPECT_EQ(utf16IndexOfByteOffset(text, 1), 1U);
    // Byte 3 lies within the emoji's bytes, so the answer is the unit index where the emoji
    // starts.
    EXPECT_EQ(utf16IndexOfByteOffset(text, 3), 1U) << "inside a sequence gives its code point";
    EXPECT_EQ(utf16IndexOfByteOffset(text, 5), 3U);
    EXPECT_EQ(utf16IndexOfByteOffset(text, text.size()), 4U);
}

TEST(Utf16Order, ComparesCodeUnitsNotBytes)
{
    // In UTF-8 bytes U+E000 sorts before U+1F3B5; in UTF-16 the pair (D83C) sorts first.
    EXPECT_LT(std::string_view(privateUse), std::string_view(emoji));
    EXPECT_TRUE(compareUtf16(emoji, privateUse) < 0);
    EXPECT_TRUE(compareUtf16(hanzi, emoji) < 0);
    EXPECT_TRUE(compareUtf16("B", "a") < 0) << "upper-case ASCII first";
    EXPECT_TRUE(compareUtf16("ab", "abc") < 0);
    EXPECT_TRUE(compareUtf16("a" + emoji, "a" + emoji) == 0);
    // Characters from U+E000 to U+FFFF sort after every surrogate pair, as their single unit is
    // greater than any surrogate. This is the range where byte order and UTF-16 order disagree.
    EXPECT_TRUE(compareUtf16("\xEF\xBC\xA1", emoji) > 0) << "full-width A (U+FF21) after a pair";
}

TEST(Utf16Order, SortsLikeTheUtf16Form)
{
    std::vector<std::string> texts = { privateUse, "z", emoji, hanzi, "A", "", "\xEF\xBD\x9E", "\xF0\x90\x80\x80" };
    std::vector<std::string> expected = texts;
    // The expected order comes from comparing real UTF-16 strings, so Utf16Less is checked against
    // the definition and not a hand-written list. The samples mix supplementary characters with
    // U+E000 and U+FF5E, where sorting by bytes would give another order.
    std::sort(expected.begin(), expected.end(),
        [](const std::string& a, const std::string& b) { return toUtf16(a) < toUtf16(b); });
    std::sort(texts.begin(), texts.end(), Utf16Less {});
    EXPECT_EQ(texts, expected);
}

TEST(Utf16Conversion, RoundTripsAndReplacesLoneSurrogates)
{
    const std::string text = "a" + emoji + hanzi;
    EXPECT_EQ(toUtf16(text), (std::u16string { u'a', 0xD83C, 0xDFB5, 0x4E2D }));
    EXPECT_EQ(fromUtf16(toUtf16(text)), text);
    // The "y" separates the high half from the low half, so neither has a partner and each turns
    // into its own U+FFFD.
    EXPECT_EQ(fromUtf16(std::u16string { u'x', 0xD83C, u'y', 0xDFB5 }), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

} // namespace
