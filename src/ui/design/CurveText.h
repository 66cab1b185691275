#pragma once

#include "ui/motion/CurvePoint.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace design {

/// The texts and timing of the record history curve.
struct CurveText {
    /// "3/5 07:04 · 98.50 %": the point's local month/day and time, its value and the unit.
    [[nodiscard]] static std::string label(const motion::CurvePoint& point, std::string_view unit);
    /// "12 次成功查询，最新 98.50 %", for assistive technology; the latest point is the last.
    [[nodiscard]] static std::string description(std::span<const motion::CurvePoint> points, std::string_view unit);
    /// The point's local calendar date, "2024-03-05".
    [[nodiscard]] static std::string date(const motion::CurvePoint& point);
    /// How long the line takes to draw itself in: 12 ms a point up to 40 points, plus 520 ms.
    [[nodiscard]] static int revealMs(std::size_t points);
    /// The index a slider value selects: truncated toward zero, NaN as 0, within the points.
    [[nodiscard]] static int selectedIndex(double sliderValue, std::size_t points);
};

} // namespace design
