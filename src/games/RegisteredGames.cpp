/*
 * Creates the games and their registry as function-local statics, each built on its first call.
 */
#include "games/RegisteredGames.h"

namespace games {

const GameDefinition& djmaxGame()
{
    static const GameDefinition game("djmax", "DJMAX", true);
    return game;
}

const GameDefinition& osuGame()
{
    static const GameDefinition game("osu", "osu!", true);
    return game;
}

const GameRegistry& registeredGames()
{
    // The registry holds copies, so its "osu" entry equals osuGame() but is a different object.
    static const GameRegistry registry({ djmaxGame(), osuGame() });
    return registry;
}

} // namespace games
