/*
 * Checks searchKey, which reduces a title or a query to a form fit for comparison: compatibility
 * characters folded, letters lowered, spaces, punctuation and symbols removed. A table gives text
 * and key pairs, and a last test compares the keys of two spellings.
 */
#include "core/text/SearchKey.h"

#include <gtest/gtest.h>

#include <string>

namespace core::text {
namespace {

struct KeyCase {
    const char* name;
    std::string text;
    std::string expected;
};

class SearchKeyTest : public ::testing::TestWithParam<KeyCase> { };

TEST_P(SearchKeyTest, NormalisesForComparison)
{
    EXPECT_EQ(searchKey(GetParam().text), GetParam().expected);
}

// Folding has to come before dropping: "²" and "①" survive as digits only because they turn into 2
// and 1 first. A text made only of punctuation gives an empty key, so different texts can share
// that key.
INSTANTIATE_TEST_SUITE_P(Texts, SearchKeyTest,
    ::testing::Values(KeyCase { "FullWidthLatin", "Ｏｎｅ Ｔｗｏ！", "onetwo" },
        KeyCase { "AsciiPunctuationAndCase", "Over The Rainbow (feat. X-Ray) #2", "overtherainbowfeatxray2" },
        KeyCase { "HangulAndCjkStay", "비상 ~Stay With Me~", "비상staywithme" },
        KeyCase { "KanaAndKanji", "風の詩・夢", "風の詩夢" }, KeyCase { "EmojiDisappears", "Love 💖 Song", "lovesong" },
        KeyCase { "SupplementaryLetterIsDropped", "𠀀b", "b" },
        KeyCase { "DottedCapitalIBecomesIWithoutTheMark", "İstanbul", "istanbul" },
        KeyCase { "LigatureAndSuperscriptFold", "ﬁne²", "fine2" },
        KeyCase { "FullWidthDigits", "Ｎｏ．１２３", "no123" }, KeyCase { "CircledDigitFolds", "①", "1" },
        KeyCase { "Empty", "", "" }, KeyCase { "OnlyPunctuation", " -~!? ", "" }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SearchKeyFolding, QueryAndTitleMeetInTheSameKey)
{
    // The ideographic space and the hyphen both vanish, so the two spellings agree without either
    // being split into words.
    EXPECT_EQ(searchKey("ＢＬＵＥ　ＮＩＧＨＴ"), searchKey("blue-night"));
}

} // namespace
} // namespace core::text
