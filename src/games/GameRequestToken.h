#pragma once

#include "games/GameAccountKey.h"

#include <cstdint>

namespace games {

/// The receipt of one long request: whose data it works for and the gate's generation when it began.
struct GameRequestToken {
    GameAccountKey key;
    std::int64_t generation = 0;
};

} // namespace games
