#include "core/text/CaseMapping.h"

#include <gtest/gtest.h>

#include <string>

#include <unicode/locid.h>

namespace {

using namespace core::text;

struct CaseCase {
    std::string text;
    std::string lower;
    std::string upper;
};

class CaseMapping : public ::testing::TestWithParam<CaseCase> { };

TEST_P(CaseMapping, UsesFullRootLocaleMappings)
{
    EXPECT_EQ(toLowerCase(GetParam().text), GetParam().lower);
    EXPECT_EQ(toUpperCase(GetParam().text), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(Table, CaseMapping,
    ::testing::Values(CaseCase { "", "", "" }, CaseCase { "Hello, World 42", "hello, world 42", "HELLO, WORLD 42" },
        CaseCase { "straße", "straße", "STRASSE" }, CaseCase { "ﬁx", "ﬁx", "FIX" },
        CaseCase { "ΣΟΦΟΣ", "σοφος", "ΣΟΦΟΣ" }, CaseCase { "İstanbul", "i̇stanbul", "İSTANBUL" },
        CaseCase { "ＡＢＣｄ", "ａｂｃｄ", "ＡＢＣＤ" }, CaseCase { "中文 OK", "中文 ok", "中文 OK" }));

TEST(CaseMappingLocale, IgnoresTheDefaultLocale)
{
    // A Turkish user must not get a dotless i from "I".
    const icu::Locale saved = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr", "TR"), status);
    const std::string lower = toLowerCase("TITLE Ä");
    const std::string upper = toUpperCase("title ä");
    icu::Locale::setDefault(saved, status);
    EXPECT_EQ(lower, "title ä");
    EXPECT_EQ(upper, "TITLE Ä");
}

TEST(CaseMappingLocale, RepairsIllFormedInput)
{
    EXPECT_EQ(toUpperCase("ä\xC3"), "Ä\xEF\xBF\xBD");
}

} // namespace
