#pragma once

#include "djmax/domain/Recommendation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace djmax {

/// The recommendations in final order, with the message that explains an empty list.
struct RecommendationResult {
    std::vector<Recommendation> items;
    /// texts::kRefreshFirst, kIncompleteRecords, kTooFewSimilar or kNothingSuitable; set on every path.
    std::string message;

    [[nodiscard]] bool operator==(const RecommendationResult& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
