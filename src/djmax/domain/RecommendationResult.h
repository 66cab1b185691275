#pragma once

#include "djmax/domain/Recommendation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace djmax {

/// The recommendations in final order, with the message that explains an empty list.
struct RecommendationResult {
    std::vector<Recommendation> items;
    /// "先刷新成绩", "成绩资料不完整", "相近成绩不足" or "暂无合适推荐"; set on every path.
    std::string message;

    [[nodiscard]] bool operator==(const RecommendationResult& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
