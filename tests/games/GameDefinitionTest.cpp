/*
 * Checks the two value types that identify games and accounts: GameDefinition, whose constructor
 * refuses a blank id or name, and GameAccountKey. Equality, hash codes and text forms are pinned
 * to exact results, so reordering the fields or changing a hash factor breaks these tests.
 */
#include "games/GameDefinition.h"
#include "games/GameAccountKey.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <string>

namespace games {
namespace {

// `label` becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct BlankCase {
    const char* label;
    const char* id;
    const char* name;
};

class GameDefinitionBlank : public ::testing::TestWithParam<BlankCase> { };

TEST_P(GameDefinitionBlank, RefusesABlankIdOrName)
{
    const BlankCase& blank = GetParam();
    try {
        const GameDefinition game(blank.id, blank.name, true);
        // Reached only if the constructor accepted the blank value; the text form then shows what
        // got through.
        FAIL() << game.toString();
    } catch (const core::InvalidArgument& failure) {
        EXPECT_EQ(failure.message(), "Failed requirement.");
    }
}

// Blank means more than empty: a space with a tab, and the ideographic space U+3000, which is
// outside ASCII, must be refused too.
INSTANTIATE_TEST_SUITE_P(Cases, GameDefinitionBlank,
    ::testing::Values(BlankCase { "EmptyId", "", "DJMAX" }, BlankCase { "WhiteSpaceId", " \t", "DJMAX" },
        BlankCase { "EmptyName", "djmax", "" }, BlankCase { "IdeographicSpaceName", "djmax", "\u3000" }),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(GameDefinition, EqualFieldsGiveEqualValuesAndHashes)
{
    const GameDefinition a("osu", "osu!", true);
    const GameDefinition b("osu", "osu!", true);
    const GameDefinition inDevelopment("osu", "osu!", false);

    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_NE(a, inDevelopment);
    EXPECT_NE(a.hashCode(), inDevelopment.hashCode());
}

TEST(GameDefinition, HashCombinesTheFieldsLikeTheOtherBuilds)
{
    // "a" hashes to 97 and "b" to 98: 97 * 961 + 98 * 31 + 1231.
    EXPECT_EQ(GameDefinition("a", "b", true).hashCode(), 97 * 961 + 98 * 31 + 1231);
    // The hash multiplies by 31 before adding each next field, so the id is weighted by 31 * 31 =
    // 961 and the name by 31. The flag adds 1231 for true and 1237 for false.
    EXPECT_EQ(GameDefinition("a", "b", false).hashCode(), 97 * 961 + 98 * 31 + 1237);
}

TEST(GameDefinition, TextFormListsEveryField)
{
    EXPECT_EQ(
        GameDefinition("djmax", "DJMAX", false).toString(), "GameDefinition(id=djmax, name=DJMAX, available=false)");
}

TEST(GameAccountKey, EqualityHashAndTextForm)
{
    const GameAccountKey key { "djmax", "player-1" };

    EXPECT_EQ(key, (GameAccountKey { "djmax", "player-1" }));
    EXPECT_NE(key, (GameAccountKey { "djmax", "player-2" }));
    // With two fields the same scheme gives 97 * 31 + 98 = 3105.
    EXPECT_EQ((GameAccountKey { "a", "b" }).hashCode(), 97 * 31 + 98);
    EXPECT_EQ(key.toString(), "GameAccountKey(gameId=djmax, accountId=player-1)");
}

} // namespace
} // namespace games
