#pragma once

#include "djmax/data/steam/SteamHistoryWindow.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace djmax::ui {

/// A history checked this long ago or longer is marked "缓存" on the chart.
inline constexpr std::int64_t CHART_STALE_MS = 21'600'000;

struct ChartPoint {
    float x = 0;
    float y = 0;

    [[nodiscard]] bool operator==(const ChartPoint&) const = default;
};

/// The step line of a window in a drawing area: the price holds level until the next change, then
/// steps; `xFirst` and `xLast` bound it for the entrance reveal. Built once per data or size change.
struct ChartPath {
    std::vector<ChartPoint> line;
    float xFirst = 0;
    float xLast = 0;
};

/// The top of the vertical scale in hundredths: the largest amount (at least 100) times 1.12, in
/// 32-bit float arithmetic.
[[nodiscard]] float chartAxisTop(const std::vector<SteamPricePoint>& points);

/// The vertical position of `amount` in a drawing `height` high, 0 at the bottom.
[[nodiscard]] float chartY(std::int64_t amount, float axisTop, float height);

/// The horizontal position of instant `at` across `width`, clamped to 0..width; a window whose end
/// equals its start divides by 1.
[[nodiscard]] float chartX(const SteamHistoryWindow& window, float width, std::int64_t at);

/// The instant under pixel `x` of a surface `widthPx` wide, in 32-bit float as the chart measures;
/// no number maps to the window's start and the result saturates at the 64-bit limits.
[[nodiscard]] std::int64_t chartInstantAt(const SteamHistoryWindow& window, float x, float widthPx);

/// Index of the price in force at `t` among `points` (ascending by time, not empty): the last point
/// at or before `t`, or the first point when all are later. A binary search, for scrubbing long
/// histories every frame.
[[nodiscard]] std::size_t pointIndexAtTime(const std::vector<SteamPricePoint>& points, std::int64_t t);

/// The amounts of the three price labels, top to bottom (fractions 1, 0.5 and 0 of the axis top),
/// rounded half up and saturated.
[[nodiscard]] std::array<std::int64_t, 3> chartLabelAmounts(float axisTop);

/// The y of the five grid lines, top to bottom.
[[nodiscard]] std::array<float, 5> chartGridYs(float height);

/// The step line of `points` in a `width` × `height` drawing.
[[nodiscard]] ChartPath chartPath(
    const std::vector<SteamPricePoint>& points, const SteamHistoryWindow& window, float width, float height);

/// The right edge of the revealed part during the entrance: the full width once `progress` reaches
/// 1, else from xFirst to xLast plus one stroke width.
[[nodiscard]] float chartRevealEdge(float progress, const ChartPath& path, float strokeWidth, float width);

/// The entrance's length: 520 ms plus 12 ms per window point, at most 40 points counted.
[[nodiscard]] int chartEntranceMs(std::size_t pointCount);

/// "03-07  ·  ¥19.90", and "  ·  -40%" after it for a discounted point.
[[nodiscard]] std::string chartReadout(const SteamPricePoint& point, const std::string& currency);

/// What a screen reader says of the chart. `points` must not be empty.
[[nodiscard]] std::string chartDescription(
    const SteamPriceHistory& history, const std::vector<SteamPricePoint>& points, const SteamHistoryWindow& window);

/// The two-line note on where the prices come from and how fresh they are; a history without
/// points leaves the date of its newest change out.
[[nodiscard]] std::string chartSourceNote(const SteamPriceHistory& history);

/// Whether the chart carries the "缓存" badge: checked six hours ago or more, or never.
[[nodiscard]] bool chartStale(std::int64_t now, std::int64_t checkedAt);

} // namespace djmax::ui
