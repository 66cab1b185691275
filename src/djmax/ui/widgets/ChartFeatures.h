#pragma once

#include <string_view>

namespace djmax::ui {

/// One pattern feature's Chinese name and explanation.
struct ChartFeature {
    std::string_view name;
    std::string_view explanation;
};

/// A feature under the Korean key the chart data names it by.
struct ChartFeatureRow {
    std::string_view key;
    ChartFeature feature;
};

/// The feature of Korean key `key` (compared exactly, spaces and slashes included), or null.
[[nodiscard]] const ChartFeature* chartFeature(std::string_view key);

} // namespace djmax::ui
