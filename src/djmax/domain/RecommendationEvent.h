#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace djmax {

/// One showing or skipping of a chart recommendation, as the local database logs it. The
/// recommendation reads `button`, `chartKey`, `shownAt` and `skipped`; the rest records what
/// was shown and what the player later reached.
struct RecommendationEvent {
    std::int64_t userNo = 0;
    std::int32_t button = 0;
    /// The Record::key of the recommended chart.
    std::string chartKey;
    std::int64_t shownAt = 0;
    double score = 0.0;
    double dp = 0.0;
    double target = 0.0;
    double maxDp = 0.0;
    bool newTab = false;
    bool skipped = false;
    std::optional<double> observedScore;
    std::optional<std::int64_t> observedAt;
    bool reached = false;
    std::string algorithm;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const RecommendationEvent& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
