#include "djmax/ui/steam/SteamChartGeometry.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "djmax/data/steam/SteamPriceText.h"
#include "djmax/ui/steam/SteamPriceTagText.h"

#include "ui/design/DateTimeText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace djmax::ui {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

/// A number turned into a 64-bit integer toward zero, saturating, NaN as 0.
std::int64_t saturatingInteger(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (value >= 9.2233720368547758e18) {
        return kMax;
    }
    if (value <= -9.2233720368547758e18) {
        return kMin;
    }
    return static_cast<std::int64_t>(value);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? kMax : kMin;
    }
    return sum;
}

} // namespace

float chartAxisTop(const std::vector<SteamPricePoint>& points)
{
    std::int64_t largest = 100;
    for (const SteamPricePoint& point : points) {
        largest = std::max(largest, point.amount);
    }
    return static_cast<float>(largest) * 1.12F;
}

float chartY(std::int64_t amount, float axisTop, float height)
{
    return (1.0F - static_cast<float>(amount) / axisTop) * height;
}

float chartX(const SteamHistoryWindow& window, float width, std::int64_t at)
{
    const double span = std::max<double>(static_cast<double>(window.end) - static_cast<double>(window.start), 1.0);
    const auto x = static_cast<float>(
        (static_cast<double>(at) - static_cast<double>(window.start)) / span * static_cast<double>(width));
    return std::clamp(x, 0.0F, width);
}

std::int64_t chartInstantAt(const SteamHistoryWindow& window, float x, float widthPx)
{
    const auto span = static_cast<float>(static_cast<double>(window.end) - static_cast<double>(window.start));
    return saturatingAdd(window.start, saturatingInteger(x * span / widthPx));
}

std::size_t pointIndexAtTime(const std::vector<SteamPricePoint>& points, std::int64_t t)
{
    const auto after = std::upper_bound(points.begin(), points.end(), t,
        [](std::int64_t instant, const SteamPricePoint& point) { return instant < point.at; });
    if (after == points.begin()) {
        return 0;
    }
    return static_cast<std::size_t>(after - points.begin()) - 1;
}

std::array<std::int64_t, 3> chartLabelAmounts(float axisTop)
{
    std::array<std::int64_t, 3> amounts {};
    constexpr std::array<float, 3> fractions { 1.0F, 0.5F, 0.0F };
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        const float value = axisTop * fractions[i];
        amounts[i] = saturatingInteger(std::floor(static_cast<double>(value) + 0.5));
    }
    return amounts;
}

std::array<float, 5> chartGridYs(float height)
{
    std::array<float, 5> ys {};
    for (std::size_t i = 0; i < ys.size(); ++i) {
        ys[i] = static_cast<float>(i) * height * 0.25F;
    }
    return ys;
}

ChartPath chartPath(
    const std::vector<SteamPricePoint>& points, const SteamHistoryWindow& window, float width, float height)
{
    ChartPath path;
    if (points.empty()) {
        return path;
    }
    const float axisTop = chartAxisTop(points);
    path.line.reserve(points.size() * 2 - 1);
    path.line.push_back({ chartX(window, width, points.front().at), chartY(points.front().amount, axisTop, height) });
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float x = chartX(window, width, points[i].at);
        path.line.push_back({ x, chartY(points[i - 1].amount, axisTop, height) });
        path.line.push_back({ x, chartY(points[i].amount, axisTop, height) });
    }
    path.xFirst = path.line.front().x;
    path.xLast = path.line.back().x;
    return path;
}

float chartRevealEdge(float progress, const ChartPath& path, float strokeWidth, float width)
{
    if (progress >= 1.0F) {
        return width;
    }
    return path.xFirst + progress * (path.xLast + strokeWidth - path.xFirst);
}

int chartEntranceMs(std::size_t pointCount)
{
    return 520 + 12 * static_cast<int>(std::min<std::size_t>(pointCount, 40));
}

std::string chartReadout(const SteamPricePoint& point, const std::string& currency)
{
    std::string text = design::formatMonthDay(point.at) + "  ·  " + formatSteamPrice(point.amount, currency);
    if (point.discount >= 1) {
        text += "  ·  -" + std::to_string(point.discount) + "%";
    }
    return text;
}

std::string chartDescription(
    const SteamPriceHistory& history, const std::vector<SteamPricePoint>& points, const SteamHistoryWindow& window)
{
    return SteamTexts::chartDescription(
        history.currency, points.size(), design::formatMonthDay(points.front().at), design::formatMonthDay(window.end));
}

std::string chartSourceNote(const SteamPriceHistory& history)
{
    std::string note = SteamTexts::chartSource(steamCheckedText(history.checkedAt));
    if (!history.points.empty()) {
        note += SteamTexts::chartRecordedUntil(design::formatMonthDay(history.points.back().at));
    }
    return note;
}

bool chartStale(std::int64_t now, std::int64_t checkedAt)
{
    std::int64_t age = 0;
    if (__builtin_sub_overflow(now, checkedAt, &age)) {
        return checkedAt < 0;
    }
    return age >= CHART_STALE_MS;
}

} // namespace djmax::ui
