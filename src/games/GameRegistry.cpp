/*
 * Holds a list of games, checked once at construction, and finds them by a linear scan over their
 * ids.
 */
#include "games/GameRegistry.h"

#include "core/Failure.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace games {

GameRegistry::GameRegistry(std::vector<GameDefinition> games)
    : games_(std::move(games))
{
    core::require(!games_.empty());
    // The views point into strings owned by games_, which does not change while the set lives.
    std::set<std::string_view> ids;
    for (const GameDefinition& game : games_) {
        // insert() reports false for an id already seen, so a duplicate ends construction.
        core::require(ids.insert(game.id()).second);
    }
}

const GameDefinition& GameRegistry::get(std::string_view id) const
{
    const auto found
        = std::find_if(games_.begin(), games_.end(), [&](const GameDefinition& game) { return game.id() == id; });
    if (found == games_.end()) {
        throw core::NoSuchElement("Collection contains no element matching the predicate.");
    }
    // The reference points into games_ and is valid as long as the registry lives.
    return *found;
}

bool GameRegistry::contains(std::string_view id) const
{
    return std::any_of(games_.begin(), games_.end(), [&](const GameDefinition& game) { return game.id() == id; });
}

} // namespace games
