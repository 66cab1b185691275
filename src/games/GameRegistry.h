#pragma once

#include "games/GameDefinition.h"

#include <string_view>
#include <vector>

namespace games {

/// The games on offer, in registration order; ids are unique.
class GameRegistry {
public:
    /// Keeps its own copy of `games`. Throws InvalidArgument ("Failed requirement.") when the list
    /// is empty or two games share an id.
    explicit GameRegistry(std::vector<GameDefinition> games);

    GameRegistry(const GameRegistry&) = delete;
    GameRegistry& operator=(const GameRegistry&) = delete;

    [[nodiscard]] const std::vector<GameDefinition>& games() const { return games_; }

    /// The game whose id is `id`; throws core::NoSuchElement when none is.
    [[nodiscard]] const GameDefinition& get(std::string_view id) const;

    [[nodiscard]] bool contains(std::string_view id) const;

private:
    std::vector<GameDefinition> games_;
};

} // namespace games
