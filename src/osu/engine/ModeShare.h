#pragma once

#include <string>

namespace osu::engine {

/// One play mode's share of a difficulty.
struct ModeShare {
    /// "RC", "LN", "HB", "MIX", "SV" and the like.
    std::string tag;
    /// Percent, 0 to 100.
    double pct = 0.0;

    [[nodiscard]] bool operator==(const ModeShare& other) const;
    [[nodiscard]] std::string toString() const;
};

} // namespace osu::engine
