#pragma once

#include "ui/design/KeyedItem.h"

#include <QList>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace djmax {
struct AppData;
struct CurveSnapshot;
} // namespace djmax

namespace djmax::ui {

/// One point of the growth chart: query time (epoch milliseconds) and conversion score.
using GrowthPoint = std::pair<std::int64_t, double>;

/// The points of key mode `button` that have a conversion score, in history order.
[[nodiscard]] std::vector<GrowthPoint> growthPoints(std::span<const CurveSnapshot> histories, std::int32_t button);

/// The three figures over non-empty `points`: "当前", "首次以来" with its tone ("default", "up" or
/// "down") and "查询".
struct GrowthSummary {
    std::string current;
    std::string change;
    std::string tone;
    std::string queries;
};
[[nodiscard]] GrowthSummary growthSummary(std::span<const GrowthPoint> points);

/// The growth page: the mode picker ("modes") and the panel ("growth": summary or null, and the
/// chart's points as { x, y }).
[[nodiscard]] QList<design::KeyedItem> growthItems(const AppData& data, std::int32_t button);

} // namespace djmax::ui
