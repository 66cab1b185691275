/*
 * Checks the gate that hands out tokens for requests and later tells whether a token is still
 * current. A token records the game, the account and the gate's generation at that moment;
 * advance() raises the generation and so makes the tokens handed out before it stale.
 */
#include "games/GameRequestGate.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace games {
namespace {

TEST(GameRequestGate, TokenCarriesTheKeyAndGeneration)
{
    GameRequestGate gate("djmax");
    gate.advance();

    const GameRequestToken token = gate.token("player-1");

    EXPECT_EQ(token.key, (GameAccountKey { "djmax", "player-1" }));
    // The generation starts at 0, so one advance makes it 1.
    EXPECT_EQ(token.generation, 1);
}

TEST(GameRequestGate, AdvanceMakesEarlierTokensStale)
{
    GameRequestGate gate("djmax");
    const GameRequestToken before = gate.token("player-1");
    ASSERT_TRUE(gate.isCurrent(before));

    gate.advance();
    const GameRequestToken after = gate.token("player-1");

    EXPECT_FALSE(gate.isCurrent(before));
    EXPECT_TRUE(gate.isCurrent(after));
}

TEST(GameRequestGate, ComparesTheGameAndGenerationByValueNotTheAccount)
{
    GameRequestGate gate("djmax");
    const GameRequestGate twin("djmax");
    const GameRequestGate other("osu");

    // A token is not bound to the gate that made it: the twin has the same game and generation, so
    // its token passes.
    EXPECT_TRUE(gate.isCurrent(twin.token("player-1")));
    EXPECT_TRUE(gate.isCurrent(gate.token("player-2")));
    EXPECT_FALSE(gate.isCurrent(other.token("player-1")));
}

TEST(GameRequestGate, AdvancesFromManyThreadsWithoutLosingSteps)
{
    GameRequestGate gate("djmax");
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int step = 0; step < 1000; ++step) {
                gate.advance();
            }
        });
    }
    // The threads use `gate` by reference, so they must end before it is read or destroyed. A
    // std::thread destroyed while still joinable would also end the program.
    for (std::thread& thread : threads) {
        thread.join();
    }

    // Four threads of 1000 steps each; an increment that was not atomic could lose some of them.
    EXPECT_EQ(gate.generation(), 4000);
}

} // namespace
} // namespace games
