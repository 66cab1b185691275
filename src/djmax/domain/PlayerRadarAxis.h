#pragma once

#include <cstdint>
#include <string>

namespace djmax {

/// One axis of a player radar: the player's value next to the catalog's theoretical maximum.
struct PlayerRadarAxis {
    std::string axis;
    double value = 0.0;
    double max = 0.0;
    /// How many song values make up `value` (0 to 100).
    std::int32_t used = 0;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const PlayerRadarAxis& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
