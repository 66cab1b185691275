#include "ui/motion/CurveGeometry.h"

#include <algorithm>
#include <cmath>

namespace motion {

CurveGeometry::CurveGeometry(std::span<const CurvePoint> points, double width, double height, double dp)
{
    if (points.empty()) {
        return;
    }
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [](const CurvePoint& a, const CurvePoint& b) { return a.value < b.value; });
    const double vmin = low->value;
    const double vmax = high->value;
    const double pad = std::max((vmax - vmin) * 0.15, 0.1);
    const double bottom = vmin - pad;
    const double span = (vmax - vmin) + 2 * pad;
    const std::int64_t t0 = points.front().time;
    const double tspan = static_cast<double>(std::max<std::int64_t>(points.back().time - t0, 1));
    const double margin = 8 * dp;

    positions_.reserve(points.size());
    cumulative_.reserve(points.size());
    for (const CurvePoint& point : points) {
        const Position position { margin + (width - 2 * margin) * static_cast<double>(point.time - t0) / tspan,
            height - margin - (height - 2 * margin) * (point.value - bottom) / span };
        if (!positions_.empty()) {
            length_ += std::hypot(position.x - positions_.back().x, position.y - positions_.back().y);
        }
        positions_.push_back(position);
        cumulative_.push_back(length_);
    }
}

CurveGeometry::Position CurveGeometry::along(double distance) const
{
    if (positions_.empty()) {
        return {};
    }
    const double target = std::clamp(distance, 0.0, length_);
    const auto next = std::lower_bound(cumulative_.begin(), cumulative_.end(), target);
    const auto index = static_cast<std::size_t>(next - cumulative_.begin());
    if (index == 0) {
        return positions_.front();
    }
    if (index >= positions_.size()) {
        return positions_.back();
    }
    const double segment = cumulative_[index] - cumulative_[index - 1];
    const double f = segment > 0 ? (target - cumulative_[index - 1]) / segment : 1.0;
    const Position& a = positions_[index - 1];
    const Position& b = positions_[index];
    return { a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f };
}

CurveGeometry::Position CurveGeometry::marker(double fractionalIndex) const
{
    if (positions_.empty()) {
        return {};
    }
    const double last = static_cast<double>(positions_.size() - 1);
    const double truncated = std::isnan(fractionalIndex) ? 0.0 : std::trunc(fractionalIndex);
    const auto i = static_cast<std::size_t>(std::clamp(truncated, 0.0, last));
    const std::size_t j = std::min(i + 1, positions_.size() - 1);
    const double f = std::isnan(fractionalIndex) ? 0.0 : fractionalIndex - static_cast<double>(i);
    const Position& a = positions_[i];
    const Position& b = positions_[j];
    return { (1 - f) * a.x + f * b.x, (1 - f) * a.y + f * b.y };
}

double CurveGeometry::frontier(double progress) const
{
    if (positions_.empty()) {
        return 0;
    }
    return positions_.front().x + (positions_.back().x - positions_.front().x) * progress + 0.5;
}

} // namespace motion
