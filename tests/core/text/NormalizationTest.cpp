/*
 * Checks that normalizeNfkc folds compatibility characters to their plain forms, composes base
 * letters with their marks, and leaves other text alone, using one table of named cases.
 */
#include "core/text/Normalization.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::text::normalizeNfkc;

struct NfkcCase {
    // Used as the generated test's name suffix, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::string text;
    std::string normalized;
};

class Nfkc : public ::testing::TestWithParam<NfkcCase> { };

TEST_P(Nfkc, GivesTheCompatibilityComposedForm)
{
    EXPECT_EQ(normalizeNfkc(GetParam().text), GetParam().normalized);
}

// Literals are split after a hex escape when a "b" follows, since \x80b would be read as one
// longer escape. The ill-formed byte comes out as U+FFFD while the letter before it is still
// folded.
INSTANTIATE_TEST_SUITE_P(Table, Nfkc,
    ::testing::Values(NfkcCase { "Ascii", "Plain text 1", "Plain text 1" }, NfkcCase { "Empty", "", "" },
        NfkcCase { "FullWidthLetters", "ＯｎｅＴｗｏ", "OneTwo" }, NfkcCase { "FullWidthDigits", "１２３", "123" },
        NfkcCase { "Ligatures", "ﬁﬂ", "fifl" }, NfkcCase { "RomanNumeral", "Ⅳ", "IV" },
        NfkcCase { "IdeographicSpace",
            "a\xE3\x80\x80"
            "b",
            "a b" },
        NfkcCase { "NoBreakSpace",
            "a\xC2\xA0"
            "b",
            "a b" },
        NfkcCase { "Composes", "e\xCC\x81", "\xC3\xA9" }, NfkcCase { "HalfWidthKatakana", "ｶﾞ", "ガ" },
        NfkcCase { "CjkStays", "中文한글", "中文한글" }, NfkcCase { "IllFormed", "Ａ\xFF", "A\xEF\xBF\xBD" }),
    [](const auto& testCase) { return testCase.param.name; });

} // namespace
