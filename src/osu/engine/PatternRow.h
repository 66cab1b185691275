#pragma once

#include "osu/engine/PatternShare.h"

#include <optional>
#include <string>
#include <vector>

namespace osu::engine {

/// One recognised pattern.
struct PatternRow {
    std::string name;
    /// Its share of the difficulty, 0 to 1.
    double ratio = 0.0;
    /// The tempo it occurs at.
    std::optional<double> bpm;
    std::vector<PatternShare> subtypes;

    [[nodiscard]] bool operator==(const PatternRow& other) const;
    [[nodiscard]] std::string toString() const;
};

} // namespace osu::engine
