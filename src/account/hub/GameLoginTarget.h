#pragma once

#include <string>

namespace account::hub {

/// Where a sign-in was asked for: the game and the page the user wanted to reach.
struct GameLoginTarget {
    std::string game;
    std::string page;

    friend bool operator==(const GameLoginTarget&, const GameLoginTarget&) = default;
};

} // namespace account::hub
