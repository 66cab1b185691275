#pragma once

#include "djmax/domain/GoalStep.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax {

/// A route toward a DJ POWER conversion goal, with its one-line verdict.
struct GoalPlan {
    /// The goal, 0 to 10000.
    double target = 0.0;
    /// The current conversion score, when the snapshot has a usable one.
    std::optional<double> current;
    std::vector<GoalStep> steps;
    /// What the route leaves uncovered; absent when `current` is.
    std::optional<double> remaining;
    std::string message;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const GoalPlan& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
