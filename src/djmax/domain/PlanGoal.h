#pragma once

#include "djmax/domain/GoalPlan.h"
#include "djmax/domain/Recommend.h"
#include "djmax/domain/RecommendationEvent.h"

#include <cstdint>
#include <span>

namespace djmax {

struct Snapshot;

/// Turns a conversion-score goal (finite, 0 to 10000, else core::InvalidArgument) into a greedy
/// route of at most 11 chart improvements taken from the recommendations of `snapshot` (null
/// when the player has none). `checkCancelled` is called once per step and by recommend.
[[nodiscard]] GoalPlan planGoal(double target, const Snapshot* snapshot, std::span<const RecommendationEvent> events,
    std::int64_t now, const CancellationCheck& checkCancelled);

} // namespace djmax
