/*
 * Checks decoding, validation, repair and encoding of UTF-8. Decoding goes through the CodePoints
 * range, whose iterator also reports where each code point starts; ill-formed bytes come out as
 * U+FFFD instead of stopping the walk.
 */
#include "core/text/Utf8.h"
#include "core/text/CodePoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace core::text;

// Collects the whole range into a vector so that a table row can be compared in one step.
std::vector<char32_t> decodeAll(std::string_view text)
{
    std::vector<char32_t> codePoints;
    for (const char32_t codePoint : CodePoints(text)) {
        codePoints.push_back(codePoint);
    }
    return codePoints;
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::vector<char32_t> codePoints;
};

class Utf8Decoding : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(Utf8Decoding, ReadsCodePointsAndReplacesIllFormedSubparts)
{
    EXPECT_EQ(decodeAll(GetParam().bytes), GetParam().codePoints);
}

// The number of replacements matters. A cut-off but valid beginning such as E4 B8 gives one
// U+FFFD, while bytes that can't start or continue a sequence give one each: C0 is never a lead
// byte, and neither A0 after ED nor 90 after F4 is allowed, so those rows give two, three and
// four.
INSTANTIATE_TEST_SUITE_P(Table, Utf8Decoding,
    ::testing::Values(DecodeCase { "Ascii", "aZ", { U'a', U'Z' } },
        DecodeCase { "Cjk", "\xE4\xB8\xAD\xE6\x96\x87", { U'中', U'文' } },
        DecodeCase { "Emoji", "\xF0\x9F\x8E\xB5!", { 0x1F3B5, U'!' } },
        DecodeCase { "LoneContinuation", "\x80x", { 0xFFFD, U'x' } },
        DecodeCase { "TruncatedThreeByte", "\xE4\xB8x", { 0xFFFD, U'x' } },
        DecodeCase { "TruncatedAtEnd", "a\xF0\x9F\x8E", { U'a', 0xFFFD } },
        DecodeCase { "Overlong", "\xC0\xAF", { 0xFFFD, 0xFFFD } },
        DecodeCase { "EncodedSurrogate", "\xED\xA0\x80", { 0xFFFD, 0xFFFD, 0xFFFD } },
        DecodeCase { "PastUnicode", "\xF4\x90\x80\x80", { 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD } },
        DecodeCase { "InvalidLead", "\xFF", { 0xFFFD } }),
    [](const auto& testCase) { return testCase.param.name; });

TEST(Utf8, IteratorReportsByteOffsets)
{
    const std::string text = "a\xE4\xB8\xAD\xF0\x9F\x8E\xB5";
    std::vector<std::size_t> offsets;
    const CodePoints codePoints(text);
    for (auto it = codePoints.begin(); it != codePoints.end(); ++it) {
        offsets.push_back(it.offset());
    }
    // The characters take one, three and four bytes, hence starts at 0, 1 and 4.
    EXPECT_EQ(offsets, (std::vector<std::size_t> { 0, 1, 4 }));
}

TEST(Utf8, RepairsOnlyIllFormedBytes)
{
    // A properly encoded U+FFFD is valid input, so validity can't be judged by looking for that
    // character in the decoded text.
    EXPECT_TRUE(isValidUtf8("abc \xEF\xBF\xBD \xE4\xB8\xAD"));
    EXPECT_FALSE(isValidUtf8("abc\xC3"));
    // Only the stray lead byte is replaced. The bracket after it is not a continuation byte and
    // must be kept.
    EXPECT_EQ(toValidUtf8("a\xC3(b\xE4\xB8\xAD"), "a\xEF\xBF\xBD(b\xE4\xB8\xAD");
}

TEST(Utf8, AppendsUtf8AndReplacesNonCharacters)
{
    std::string out;
    appendUtf8(out, U'é');
    appendUtf8(out, 0x1F600);
    // A surrogate and a value above 0x10FFFF have no UTF-8 form, so each appends the three bytes
    // of U+FFFD.
    appendUtf8(out, 0xD800);
    appendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
