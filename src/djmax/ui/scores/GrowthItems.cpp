/*
 * Filters the score history down to one key mode and turns it into summary figures and chart
 * points for the growth page. growthItems() drives the flow: it collects the points, summarises
 * them only if there are some, and wraps the result in two keyed items. Order is kept from the
 * history, and the summary relies on it, since it compares the first point with the last.
 */
#include "djmax/ui/scores/GrowthItems.h"

#include "djmax/ui/scores/ScoresTexts.h"

#include "core/TextFormat.h"
#include "djmax/data/AppData.h"
#include "djmax/domain/CurveSnapshot.h"

#include <QPointF>
#include <QVariantList>
#include <QVariantMap>

namespace djmax::ui {

std::vector<GrowthPoint> growthPoints(std::span<const CurveSnapshot> histories, std::int32_t button)
{
    std::vector<GrowthPoint> points;
    for (const CurveSnapshot& point : histories) {
        if (point.button == button && point.conversion) {
            points.emplace_back(point.queriedAt, *point.conversion);
        }
    }
    return points;
}

// `points` must not be empty, because back() is read straight away; growthItems() checks this
// before calling.
GrowthSummary growthSummary(std::span<const GrowthPoint> points)
{
    GrowthSummary summary;
    summary.current = core::format("%.2f", { points.back().second });
    summary.tone = "default";
    if (points.size() < 2) {
        summary.change = "—";
    } else {
        // The change runs from the first point to the last, ignoring those between: 9000, 9050,
        // 9020 gives "+20.00" and "up". The tone follows the unrounded difference, so a rise of
        // 0.001 reads "+0.00" but is still "up".
        const double change = points.back().second - points.front().second;
        summary.change = core::format("%+.2f", { change });
        summary.tone = change > 0.0 ? "up" : change < 0.0 ? "down" : "default";
    }
    summary.queries
        = core::format(ScoresTexts::queryCountPattern().toStdString(), { static_cast<std::int64_t>(points.size()) });
    return summary;
}

QList<design::KeyedItem> growthItems(const AppData& data, std::int32_t button)
{
    // `data.histories` is dereferenced unchecked and must be set.
    const std::vector<GrowthPoint> points = growthPoints(*data.histories, button);
    QVariantList chart;
    chart.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& [time, value] : points) {
        // Epoch milliseconds fit a double exactly, as they lie far below 2^53.
        chart.append(QPointF(static_cast<double>(time), value));
    }
    // Stays invalid when the mode has no points, while the chart list is then simply empty.
    QVariant summary;
    if (!points.empty()) {
        const GrowthSummary figures = growthSummary(points);
        summary = QVariantMap { { QStringLiteral("current"), QString::fromStdString(figures.current) },
            { QStringLiteral("change"), QString::fromStdString(figures.change) },
            { QStringLiteral("tone"), QString::fromStdString(figures.tone) },
            { QStringLiteral("queries"), QString::fromStdString(figures.queries) } };
    }
    return { { QStringLiteral("growth-modes"), QStringLiteral("modes"), button },
        { QStringLiteral("growth-panel"), QStringLiteral("growth"),
            QVariantMap { { QStringLiteral("summary"), summary }, { QStringLiteral("points"), chart } } } };
}

} // namespace djmax::ui
