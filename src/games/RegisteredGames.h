#pragma once

#include "games/GameDefinition.h"
#include "games/GameRegistry.h"

namespace games {

/// DJMAX RESPECT V: id "djmax", shared by every registry that offers it.
[[nodiscard]] const GameDefinition& djmaxGame();

/// osu!: id "osu", shared by every registry that offers it.
[[nodiscard]] const GameDefinition& osuGame();

/// The app's registry, DJMAX then osu!, built once on first use (thread-safe).
[[nodiscard]] const GameRegistry& registeredGames();

} // namespace games
