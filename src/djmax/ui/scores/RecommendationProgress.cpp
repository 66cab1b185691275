#include "djmax/ui/scores/RecommendationProgress.h"

#include "core/TextFormat.h"
#include "djmax/domain/RecommendationEvent.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_set>

namespace djmax::ui {

namespace {

/// The song number before the first ":" of a chart key, when it is one.
std::optional<std::int32_t> titleOf(const std::string& chartKey)
{
    const std::size_t colon = chartKey.find(':');
    const std::string_view digits(chartKey.data(), colon == std::string::npos ? chartKey.size() : colon);
    std::int32_t title = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), title);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return title;
}

} // namespace

RecommendationProgress recommendationProgress(std::span<const RecommendationEvent> events, std::int32_t button,
    std::int64_t now, const std::function<std::optional<std::string>(std::int32_t title)>& chartName)
{
    std::vector<const RecommendationEvent*> recent;
    for (const RecommendationEvent& event : events) {
        // Subtracting in the other order could overflow for a stored time far in the past.
        if (event.button == button && !event.skipped && event.shownAt >= now - kProgressWindowMillis) {
            recent.push_back(&event);
        }
    }
    std::unordered_set<std::string> shown;
    std::unordered_set<std::string> improved;
    std::unordered_set<std::string> reached;
    std::vector<const RecommendationEvent*> observed;
    for (const RecommendationEvent* event : recent) {
        shown.insert(event->chartKey);
        if (event->observedScore) {
            improved.insert(event->chartKey);
            observed.push_back(event);
        }
        if (event->reached) {
            reached.insert(event->chartKey);
        }
    }
    std::stable_sort(observed.begin(), observed.end(), [](const auto* a, const auto* b) {
        const std::int64_t low = std::numeric_limits<std::int64_t>::min();
        return a->observedAt.value_or(low) > b->observedAt.value_or(low);
    });

    RecommendationProgress progress;
    progress.recommended = static_cast<std::int32_t>(shown.size());
    progress.improved = static_cast<std::int32_t>(improved.size());
    progress.reached = static_cast<std::int32_t>(reached.size());
    for (std::size_t i = 0; i < observed.size() && i < 5; ++i) {
        const RecommendationEvent& event = *observed[i];
        const std::optional<std::int32_t> title = titleOf(event.chartKey);
        std::optional<std::string> name = title && chartName ? chartName(*title) : std::nullopt;
        progress.lines.push_back(
            core::format("%s · %.2f%% → %.2f%%", { name.value_or(event.chartKey), event.score, *event.observedScore }));
    }
    return progress;
}

} // namespace djmax::ui
