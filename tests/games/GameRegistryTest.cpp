/*
 * Checks the registry that holds the games in a fixed order and finds them by id, first with lists
 * made here and then with the shared list from registeredGames(). A registry needs at least one
 * game, and no id may occur twice.
 */
#include "games/GameRegistry.h"
#include "games/RegisteredGames.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <vector>

namespace games {
namespace {

TEST(GameRegistry, RefusesAnEmptyListAndRepeatedIds)
{
    EXPECT_THROW(GameRegistry({}), core::InvalidArgument);
    // The two differ in name and availability, so the id alone decides what counts as a repeat.
    EXPECT_THROW(GameRegistry({ GameDefinition("osu", "osu!", true), GameDefinition("osu", "osu! lazer", false) }),
        core::InvalidArgument);
}

TEST(GameRegistry, KeepsItsOwnCopyInOrder)
{
    std::vector<GameDefinition> games { osuGame(), djmaxGame() };
    const GameRegistry registry(games);
    // Both the growth and the overwrite happen after construction; a registry that only referred
    // to this vector would show them.
    games.push_back(GameDefinition("other", "Other", false));
    games[0] = GameDefinition("changed", "Changed", false);

    ASSERT_EQ(registry.games().size(), 2u);
    EXPECT_EQ(registry.games()[0], osuGame());
    EXPECT_EQ(registry.games()[1], djmaxGame());
}

TEST(GameRegistry, GetAndContainsLookUpById)
{
    const GameRegistry& registry = registeredGames();

    EXPECT_EQ(registry.get("osu").name(), "osu!");
    EXPECT_TRUE(registry.contains("djmax"));
    EXPECT_FALSE(registry.contains("maimai"));
    // An unknown id makes get() throw, while contains() just answers false. The cast states that
    // the result is dropped on purpose.
    EXPECT_THROW(static_cast<void>(registry.get("maimai")), core::NoSuchElement);
}

TEST(RegisteredGames, OfferDjmaxThenOsuBothAvailable)
{
    const std::vector<GameDefinition>& games = registeredGames().games();

    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].toString(), "GameDefinition(id=djmax, name=DJMAX, available=true)");
    EXPECT_EQ(games[1].toString(), "GameDefinition(id=osu, name=osu!, available=true)");
    // Comparing addresses shows that repeated calls return the same registry, not equal copies.
    EXPECT_EQ(&registeredGames(), &registeredGames());
}

} // namespace
} // namespace games
