#pragma once

#include "djmax/domain/GoalPlan.h"
#include "djmax/domain/Recommendation.h"
#include "djmax/domain/RecommendationResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace djmax {
struct AppData;
}

namespace djmax::ui {

/// What the room holds for the scores tab and its routes, handed to ScoresSession whole.
struct ScoresState {
    /// The published state; null before the repository published anything.
    std::shared_ptr<const AppData> data;
    /// The current key mode: 4, 5, 6 or 8.
    std::int32_t button = 4;
    /// "b100" or "recommend".
    std::string subPage = "b100";
    /// The board tab of the key mode: "new", "basic" or "selection".
    std::string boardTab = "basic";
    /// The recommendation list (less what was skipped since), its selected index, the latest result
    /// (none while computed) and whether "换一个" or "跳过" runs.
    std::vector<Recommendation> recommendations;
    std::int32_t selected = 0;
    std::optional<RecommendationResult> result;
    bool recommendationBusy = false;
    /// The goal plan computed for the current inputs, else none.
    std::optional<GoalPlan> plan;
    /// The player radar card is open; the room keeps it so it outlives the page.
    bool radarExpanded = false;
    /// The statistics filters: a pack code and a difficulty, empty for all.
    std::string packFilter;
    std::string difficultyFilter;
    /// Wall-clock milliseconds, for the 30-day progress.
    std::int64_t now = 0;
};

} // namespace djmax::ui
