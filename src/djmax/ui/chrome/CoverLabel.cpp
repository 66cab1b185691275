/*
 * Scans the registered games in order and returns the name of the first whose id matches exactly.
 */
#include "djmax/ui/chrome/CoverLabel.h"

#include "games/GameRegistry.h"

namespace djmax::ui {

std::string coverLabel(const games::GameRegistry& registry, std::string_view gameId)
{
    for (const games::GameDefinition& game : registry.games()) {
        if (game.id() == gameId) {
            return game.name();
        }
    }
    return {};
}

} // namespace djmax::ui
