#pragma once

#include <string>
#include <string_view>

namespace games {
class GameRegistry;
}

namespace djmax::ui {

/// The name the room-switch cover shows for a game: its registered name, or nothing for an id
/// no game has. It is asked while the cover draws, where a failure has nowhere to go.
[[nodiscard]] std::string coverLabel(const games::GameRegistry& registry, std::string_view gameId);

} // namespace djmax::ui
