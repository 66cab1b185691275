#pragma once

#include "djmax/domain/Recommendation.h"

#include <cstdint>
#include <string>

namespace djmax {

/// One step of a goal route: the chart to improve and where the conversion score stands after it.
struct GoalStep {
    /// The chart with its target score and reference DJ POWER; `gain` is this step's board gain.
    Recommendation recommendation;
    /// The board gain on the goal's scale.
    double convertedGain = 0.0;
    /// The conversion score after this step and all before it, at most 10000.
    double after = 0.0;
    /// max(0, target − after).
    double remaining = 0.0;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const GoalStep& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
