#include "core/text/CharClass.h"

#include <gtest/gtest.h>

namespace {

using namespace core::text;

TEST(CharClass, JudgesEachUtf16Unit)
{
    EXPECT_TRUE(isLetterOrDigit(u'a'));
    EXPECT_TRUE(isLetterOrDigit(u'Z'));
    EXPECT_TRUE(isLetterOrDigit(u'7'));
    EXPECT_TRUE(isLetterOrDigit(u'中'));
    EXPECT_TRUE(isLetterOrDigit(u'한'));
    EXPECT_TRUE(isLetterOrDigit(u'ー')) << "Lm";
    EXPECT_TRUE(isDigit(u'٣')) << "Arabic-Indic three is Nd";
    EXPECT_FALSE(isLetterOrDigit(u'Ⅳ')) << "Roman numeral is Nl, not Nd";
    EXPECT_FALSE(isLetterOrDigit(u'_'));
    EXPECT_FALSE(isLetterOrDigit(u' '));
    EXPECT_FALSE(isLetterOrDigit(u'！'));
    EXPECT_FALSE(isLetterOrDigit(char16_t { 0xD835 })) << "a surrogate unit is neither";
    EXPECT_FALSE(isLetter(char16_t { 0xDC00 }));
}

TEST(CharClass, GivesTheValueOfADigitOfAnyScript)
{
    EXPECT_EQ(digitValue(u'0'), 0);
    EXPECT_EQ(digitValue(u'9'), 9);
    EXPECT_EQ(digitValue(u'٣'), 3);
    EXPECT_EQ(digitValue(u'７'), 7) << "full-width seven";
    EXPECT_EQ(digitValue(u'Ⅳ'), -1) << "a numeral that is no decimal digit";
    EXPECT_EQ(digitValue(u'²'), -1) << "superscript two is No";
    EXPECT_EQ(digitValue(u'a'), -1);
}

TEST(CharClass, KeepsLetterAndDigitUnitsOnly)
{
    EXPECT_EQ(keepLettersAndDigits("One Two!"), "OneTwo");
    EXPECT_EQ(keepLettersAndDigits("中文-한글 42"), "中文한글42");
    EXPECT_EQ(keepLettersAndDigits("a\xF0\x9F\x8E\xB5"
                                   "b"),
        "ab")
        << "emoji dropped";
    EXPECT_EQ(keepLettersAndDigits("x\xF0\x9D\x90\x80y"), "xy") << "a supplementary letter is two surrogates";
    EXPECT_EQ(keepLettersAndDigits("a\xC3"
                                   "b"),
        "ab")
        << "ill-formed bytes dropped";
    EXPECT_EQ(keepLettersAndDigits("!!!"), "");
}

} // namespace
