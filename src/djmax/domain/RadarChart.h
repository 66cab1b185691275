#pragma once

#include "core/record/OrderedMap.h"

#include <cstdint>
#include <string>

namespace djmax {

/// The pattern-feature values of one chart: strength 0 to 3 per axis; an axis not listed is 0.
struct RadarChart {
    /// The chart's level when the data was taken.
    std::int32_t level = 0;
    core::OrderedMap<std::string, std::int32_t> values;

    [[nodiscard]] bool operator==(const RadarChart& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
