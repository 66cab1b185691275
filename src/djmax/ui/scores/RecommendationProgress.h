#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace djmax {
struct RecommendationEvent;
}

namespace djmax::ui {

/// The 30-day progress of the recommendations of one key mode.
struct RecommendationProgress {
    /// Distinct charts recommended, improved since and brought to their target.
    std::int32_t recommended = 0;
    std::int32_t improved = 0;
    std::int32_t reached = 0;
    /// At most 5 improvements, newest observation first: "<name> · %.2f%% → %.2f%%".
    std::vector<std::string> lines;
};

/// How long an event counts: 30 days.
inline constexpr std::int64_t kProgressWindowMillis = 2'592'000'000;

/// The progress over the events of key mode `button` shown at most 30 days before `now` and not
/// skipped. `chartName` names a chart by its song number, or gives none when the catalog lacks it;
/// the chart key stands in then.
[[nodiscard]] RecommendationProgress recommendationProgress(std::span<const RecommendationEvent> events,
    std::int32_t button, std::int64_t now,
    const std::function<std::optional<std::string>(std::int32_t title)>& chartName);

} // namespace djmax::ui
