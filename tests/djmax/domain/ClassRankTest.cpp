/*
 * Tests how a written class rank is parsed into a family name and a stage, and what the resulting
 * record answers about itself. Parsing brings different spellings to one canonical family, and the
 * other checks rely on that canonical form.
 */
#include "djmax/domain/ClassRank.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace djmax {
namespace {

struct ParseCase {
    const char* text;
    const char* family;
    std::optional<std::int32_t> stage;
};

class ClassRankParsing : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ClassRankParsing, NormalisesSpellingToOneRank)
{
    const ParseCase& c = GetParam();
    const std::optional<ClassRank> rank = parseClassRank(c.text);
    ASSERT_TRUE(rank.has_value()) << c.text;
    EXPECT_EQ(rank->family, c.family);
    EXPECT_EQ(rank->stage, c.stage);
}

// Case, runs of blanks, tabs and line breaks make no difference. TREND SETTER is also accepted as
// two words, though the canonical name is one.
INSTANTIATE_TEST_SUITE_P(Spellings, ClassRankParsing,
    ::testing::Values(ParseCase { "PRO DJ IV", "PRO DJ", 3 }, ParseCase { "pro dj iv", "PRO DJ", 3 },
        ParseCase { "  Beat   Maestro   II ", "BEAT MAESTRO", 1 }, ParseCase { "TREND SETTER III", "TRENDSETTER", 2 },
        ParseCase { "Trendsetter iii", "TRENDSETTER", 2 }, ParseCase { "THE  LORD OF DJMAX", "THE LORD OF DJMAX", {} },
        ParseCase { "beginner", "BEGINNER", {} },
        ParseCase { "\xEF\xBC\xB0\xEF\xBC\xB2\xEF\xBC\xAF\xE3\x80\x80\xEF\xBC\xA4"
                    "\xEF\xBC\xAA\xE3\x80\x80\xE2\x85\xA3",
            "PRO DJ", 3 },
        ParseCase { "street\tdj\ni", "STREET DJ", 0 }, ParseCase { "TRAINEE I", "TRAINEE", 0 }));

TEST(ClassRankRejects, TextsOutsideTheLadder)
{
    for (const char* text : { "BEGINNER I", "THE LORD OF DJMAX IV", "PRO DJ", "PRO DJ V", "PRO DJ 4", "IV", "DJ IV", "",
             "   ", "NOBODY II", "PRODJ IV" }) {
        // The quotes make the empty and the blank text visible in a failure message.
        EXPECT_FALSE(parseClassRank(text).has_value()) << '"' << text << '"';
    }
}

TEST(ClassRankUpperClasses, StartAtMiddleman)
{
    EXPECT_FALSE((ClassRank { "STREET DJ", 3 }.isUpperClass()));
    EXPECT_FALSE((ClassRank { "BEGINNER", {} }.isUpperClass()));
    EXPECT_FALSE((ClassRank { "TRAINEE", 0 }.isUpperClass()));
    EXPECT_TRUE((ClassRank { "MIDDLEMAN", 0 }.isUpperClass()));
    EXPECT_TRUE((ClassRank { "BEAT MAESTRO", 2 }.isUpperClass()));
    EXPECT_TRUE((ClassRank { "THE LORD OF DJMAX", {} }.isUpperClass()));
    // Only canonical names count; a raw text is parsed first.
    EXPECT_FALSE((ClassRank { "middleman", 0 }.isUpperClass()));
}

TEST(ClassRankRecord, TextFormHashAndEquality)
{
    EXPECT_EQ(parseClassRank("PRO DJ IV")->toString(), "ClassRank(family=PRO DJ, stage=3)");
    EXPECT_EQ(parseClassRank("BEGINNER")->toString(), "ClassRank(family=BEGINNER, stage=null)");

    const ClassRank lord { "THE LORD OF DJMAX", {} };
    const ClassRank proDj { "PRO DJ", 3 };
    EXPECT_EQ(proDj, *parseClassRank("pro dj iv"));
    EXPECT_NE(proDj, (ClassRank { "PRO DJ", 2 }));
    // The stage is added to the hash as a plain number, and an empty stage counts as 0, as the
    // next check shows.
    EXPECT_EQ(proDj.hashCode(), (ClassRank { "PRO DJ", 0 }.hashCode() + 3));
    EXPECT_EQ(lord.hashCode(), (ClassRank { "THE LORD OF DJMAX", 0 }.hashCode()));
}

} // namespace
} // namespace djmax
