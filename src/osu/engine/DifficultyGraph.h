#pragma once

#include <string>
#include <vector>

namespace osu::engine {

/// The difficulty curve of an analysis.
struct DifficultyGraph {
    /// Samples equally spaced over the chart, in time order.
    std::vector<double> values;
    double min = 0.0;
    double max = 0.0;
    double durationMs = 0.0;

    [[nodiscard]] bool operator==(const DifficultyGraph& other) const;
    [[nodiscard]] std::string toString() const;
};

} // namespace osu::engine
