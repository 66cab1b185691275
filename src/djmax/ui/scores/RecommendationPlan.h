#pragma once

#include "djmax/domain/GoalPlan.h"
#include "djmax/domain/Recommend.h"
#include "djmax/domain/RecommendationResult.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace djmax {
struct AppData;
struct RecommendationEvent;
} // namespace djmax

namespace djmax::ui {

/// What the recommendations page shows: the recommendation list and, with a goal, the plan toward it.
struct PlanOutcome {
    RecommendationResult result;
    std::optional<GoalPlan> plan;
};

/// How many recommendations the page lists without a goal plan.
inline constexpr std::int32_t RECOMMENDATION_LIMIT = 11;

/// The list hash of the events that were skipped or have an observed score: 1, then 31 × hash plus
/// each event's hash, wrapping in 32 bits.
[[nodiscard]] std::int32_t settledEventsHash(std::span<const RecommendationEvent> events);

/// The player the page plans for: the demo player in demo mode, else the configured one.
[[nodiscard]] std::int64_t planPlayer(const AppData& data);

/// The plan key of key mode `mode`: player, mode, the snapshot's query time or "null", the stored goal
/// or "null", and `eventsHash`, joined with ":". A new key means the shown plan is out of date.
[[nodiscard]] std::string planKey(const AppData& data, std::int32_t mode, std::int32_t eventsHash);

/// The list and plan of key mode `mode` at `now`. Pure and possibly long: run it off Main. A stored
/// goal outside 0 to 10000 counts as none, and the result's message says so.
[[nodiscard]] PlanOutcome computePlan(
    const AppData& data, std::int32_t mode, std::int64_t now, const CancellationCheck& checkCancelled);

} // namespace djmax::ui
