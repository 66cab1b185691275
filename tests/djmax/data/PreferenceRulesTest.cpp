/*
 * Checks the rules for stored preference values without touching a file: QQ numbers, hex colours,
 * game ids, and power goals with their keys and JSON text. The id and key checks are compared with
 * the patterns declared beside them, so the two forms cannot drift apart. Goal parsing and
 * encoding are checked against literal JSON first and then against each other in a round trip.
 */
#include "djmax/data/PreferenceRules.h"
#include "djmax/data/PowerGoals.h"

#include "core/text/Regex.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace djmax {
namespace {

TEST(PreferenceRulesTest, QqNumbersHaveFiveToElevenDigitsAndNoLeadingZero)
{
    for (const char* accepted : { "10000", "12345678901", "987654" }) {
        EXPECT_TRUE(isQqNumber(accepted)) << accepted;
    }
    // The fullwidth digits at the end count as digits in Unicode but not here, so the check must
    // accept ASCII digits alone.
    for (const char* refused : { "1234", "123456789012", "01234", "12a45", "", " 12345", "１２３４５" }) {
        EXPECT_FALSE(isQqNumber(refused)) << refused;
    }
}

TEST(PreferenceRulesTest, HexColoursAreNormalisedToUpperCaseWithOneHash)
{
    struct Case {
        const char* text;
        std::optional<std::string> color;
    };
    // Outer white space is dropped, the ideographic space U+3000 included, and one leading hash is
    // optional. Exactly six hex digits must remain, so "##a1b2c3" fails on its second hash.
    const Case cases[] = {
        { "  #a1b2c3 ", "#A1B2C3" },
        { "D8DFEC", "#D8DFEC" },
        { "\u3000#ffffff\t", "#FFFFFF" },
        { "##a1b2c3", std::nullopt },
        { "#a1b2c3d4", std::nullopt },
        { "#abc", std::nullopt },
        { "#a1b2cg", std::nullopt },
        { "", std::nullopt },
        { "#", std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normalizeHexColor(c.text), c.color) << c.text;
    }
}

TEST(PreferenceRulesTest, GameIdsAndGoalKeysAgreeWithTheirPatterns)
{
    const core::text::Regex gameId(GAME_ID_PATTERN);
    for (const std::string& text : { std::string("osu"), std::string("djmax"), std::string("a-1"), std::string(32, 'a'),
             std::string(33, 'a'), std::string(), std::string("Osu"), std::string("os_u"), std::string("osu ") }) {
        EXPECT_EQ(isGameId(text), gameId.matches(text)) << text;
    }
    const core::text::Regex goalKey(POWER_GOAL_KEY_PATTERN);
    // The last key holds a number beyond 64 bits. A check that converts the digits to an integer
    // must still give the pattern's answer for it.
    for (const char* key : { "djmax:123:4", "djmax:1:8", "djmax:0:4", "djmax:0123:4", "djmax:123:7", "djmax:123:44",
             "djmax:1:4:4", "djmax::4", "djmax:12", "DJMAX:1:4", "djmax:-1:4", "djmax:99999999999999999999:6" }) {
        EXPECT_EQ(isPowerGoalKey(key), goalKey.matches(key)) << key;
    }
}

TEST(PreferenceRulesTest, GoalKeysAreBuiltWithoutChecks)
{
    EXPECT_EQ(powerGoalKey(123, 4), "djmax:123:4");
    EXPECT_EQ(powerGoalKey(-5, 7), "djmax:-5:7");
}

TEST(PowerGoalsTest, OnlyValidMembersSurviveInTheirOrder)
{
    // Bad members are dropped one by one, here five of eight, and the rest keep the order of the
    // text: "djmax:9:8" stays ahead of "djmax:123:4", which a map sorted by key would swap.
    const PowerGoals goals = parsePowerGoals(R"({"djmax:9:8":10000,"djmax:123:4":9500.5,"djmax:0:4":1,"djmax:123:7":1,)"
                                             R"("djmax:123:5":10001,"djmax:0123:4":1,"djmax:7:6":0,"djmax:8:6":-0.5})");
    ASSERT_EQ(goals.size(), 3U);
    const std::vector<std::pair<std::string, double>> expected { { "djmax:9:8", 10000.0 }, { "djmax:123:4", 9500.5 },
        { "djmax:7:6", 0.0 } };
    EXPECT_TRUE(std::equal(goals.begin(), goals.end(), expected.begin(), expected.end()));
}

TEST(PowerGoalsTest, ATextThatIsNotAnObjectOfNumbersGivesNoGoals)
{
    // A value of the wrong type voids the whole object, even the valid member before it, unlike a
    // number out of range, which costs only its own member.
    for (const char* text : { R"({"djmax:123:4":9500.5,"djmax:5:4":"abc"})", "[1,2]", "null", "not json", "",
             R"({"djmax:1:4":null})", R"({"djmax:1:4":1e999})" }) {
        EXPECT_TRUE(parsePowerGoals(text).empty()) << text;
    }
    EXPECT_TRUE(parsePowerGoals(std::nullopt).empty());
}

TEST(PowerGoalsTest, GoalsAreStoredAsACompactObject)
{
    const PowerGoals goals { { "djmax:1:4", 9500.5 }, { "djmax:2:8", 10000.0 } };
    EXPECT_EQ(encodePowerGoals(goals), R"({"djmax:1:4":9500.5,"djmax:2:8":10000.0})");
    EXPECT_EQ(encodePowerGoals({}), "{}");
    EXPECT_EQ(parsePowerGoals(encodePowerGoals(goals)), goals);
}

TEST(PowerGoalsTest, StorableGoalsAreFiniteAndWithinRange)
{
    for (const double goal : { 0.0, 10000.0, 1234.5 }) {
        EXPECT_TRUE(isPowerGoal(goal)) << goal;
    }
    for (const double goal : { -1.0, 10000.5, std::nan(""), std::numeric_limits<double>::infinity() }) {
        EXPECT_FALSE(isPowerGoal(goal)) << goal;
    }
}

} // namespace
} // namespace djmax
