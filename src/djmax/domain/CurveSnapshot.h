#pragma once

#include "djmax/domain/ChartScores.h"

#include <cstdint>
#include <optional>
#include <string>

namespace djmax {

/// One history point of one key mode: the conversion score and every chart's score at that time.
struct CurveSnapshot {
    std::int64_t userNo = 0;
    std::int32_t button = 0;
    std::optional<double> conversion;
    /// Chart key to score, in insertion order; equality ignores the order.
    ChartScores accuracies;
    std::int64_t queriedAt = 0;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const CurveSnapshot& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
