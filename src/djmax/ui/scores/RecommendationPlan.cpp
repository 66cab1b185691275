#include "djmax/ui/scores/RecommendationPlan.h"

#include "djmax/data/AppData.h"
#include "djmax/domain/DemoData.h"
#include "djmax/domain/PlanGoal.h"
#include "djmax/ui/scores/ScoresTexts.h"

#include "core/text/DoubleText.h"

#include <cmath>

namespace djmax::ui {

namespace {

/// The stored goal, when one is set and valid; `invalid` tells a set goal out of range apart.
std::optional<double> planGoalOf(const AppData& data, std::int32_t mode, bool& invalid)
{
    invalid = false;
    if (data.preferences.demoMode) {
        return std::nullopt;
    }
    const std::optional<double> goal = data.preferences.powerGoal(data.preferences.userNo, mode);
    if (goal && !(std::isfinite(*goal) && *goal >= 0.0 && *goal <= 10000.0)) {
        invalid = true;
        return std::nullopt;
    }
    return goal;
}

const Snapshot* snapshotOf(const AppData& data, std::int32_t mode)
{
    const auto found = data.snapshots.find(mode);
    return found == data.snapshots.end() ? nullptr : &*found->second;
}

RecommendationResult demoResult()
{
    return RecommendationResult { {}, ScoresTexts::allPerfect().toStdString() };
}

RecommendationResult plainList(const AppData& data, const Snapshot* snapshot, std::int32_t mode, std::int64_t now,
    const CancellationCheck& checkCancelled)
{
    if (data.preferences.demoMode) {
        return demoResult();
    }
    if (snapshot == nullptr) {
        return recommend({}, mode, data.events, now, RECOMMENDATION_LIMIT, checkCancelled);
    }
    return recommend(snapshot->scores.records, mode, data.events, now, RECOMMENDATION_LIMIT, checkCancelled);
}

} // namespace

std::int32_t settledEventsHash(std::span<const RecommendationEvent> events)
{
    std::uint32_t hash = 1;
    for (const RecommendationEvent& event : events) {
        if (event.skipped || event.observedScore) {
            hash = 31U * hash + static_cast<std::uint32_t>(event.hashCode());
        }
    }
    return static_cast<std::int32_t>(hash);
}

std::int64_t planPlayer(const AppData& data)
{
    return data.preferences.demoMode ? DEMO_USER_NO : data.preferences.userNo;
}

std::string planKey(const AppData& data, std::int32_t mode, std::int32_t eventsHash)
{
    std::string key = std::to_string(planPlayer(data));
    key.append(":").append(std::to_string(mode)).append(":");
    const Snapshot* snapshot = snapshotOf(data, mode);
    key.append(snapshot == nullptr ? std::string("null") : std::to_string(snapshot->queriedAt));
    key.append(":");
    const std::optional<double> goal
        = data.preferences.demoMode ? std::nullopt : data.preferences.powerGoal(data.preferences.userNo, mode);
    key.append(goal ? core::text::doubleToText(*goal) : std::string("null"));
    key.append(":").append(std::to_string(eventsHash));
    return key;
}

PlanOutcome computePlan(
    const AppData& data, std::int32_t mode, std::int64_t now, const CancellationCheck& checkCancelled)
{
    bool invalidGoal = false;
    const std::optional<double> goal = planGoalOf(data, mode, invalidGoal);
    const Snapshot* snapshot = snapshotOf(data, mode);
    if (!goal) {
        PlanOutcome outcome { plainList(data, snapshot, mode, now, checkCancelled), std::nullopt };
        if (invalidGoal) {
            outcome.result.message = ScoresTexts::invalidGoalNote().toStdString();
        }
        return outcome;
    }
    GoalPlan plan = planGoal(*goal, snapshot, data.events, now, checkCancelled);
    if (data.preferences.demoMode) {
        return { demoResult(), std::move(plan) };
    }
    if (plan.steps.empty()) {
        return { plainList(data, snapshot, mode, now, checkCancelled), std::move(plan) };
    }
    RecommendationResult steps;
    steps.items.reserve(plan.steps.size());
    for (const GoalStep& step : plan.steps) {
        steps.items.push_back(step.recommendation);
    }
    steps.message = plan.message;
    return { std::move(steps), std::move(plan) };
}

} // namespace djmax::ui
