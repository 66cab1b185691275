/*
 * Stamps tokens with a generation counter; advance() moves the counter on, so isCurrent() turns
 * false for tokens stamped earlier.
 */
#include "games/GameRequestGate.h"

#include <utility>

namespace games {

GameRequestGate::GameRequestGate(std::string gameId)
    : gameId_(std::move(gameId))
{
}

GameRequestToken GameRequestGate::token(std::string accountId) const
{
    return GameRequestToken { GameAccountKey { gameId_, std::move(accountId) }, generation_.load() };
}

bool GameRequestGate::isCurrent(const GameRequestToken& token) const
{
    // Two gates may stand at the same generation number, so the game is compared too.
    return token.key.gameId == gameId_ && token.generation == generation_.load();
}

void GameRequestGate::advance()
{
    generation_.fetch_add(1);
}

} // namespace games
