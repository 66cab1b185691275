#include "osu/ui/card/GraphGeometry.h"

#include "osu/ui/card/OsuCardTexts.h"
#include "osu/ui/card/SectionFacts.h"

#include "osu/engine/DifficultyGraph.h"

#include <algorithm>
#include <cmath>

namespace osu::ui::card {

GraphShape::GraphShape(const engine::DifficultyGraph& graph)
{
    bool found = false;
    double largest = 0;
    for (std::size_t i = 0; i < graph.values.size(); ++i) {
        const double value = graph.values[i];
        if (std::isfinite(value) && (!found || value > largest)) {
            found = true;
            largest = value;
            peak_ = i;
        }
    }
    top_ = std::max(0.0001, found ? largest : 0.0001);
    if (std::isfinite(graph.max)) {
        top_ = std::max(top_, graph.max);
    }
    levels_.reserve(graph.values.size());
    for (const double value : graph.values) {
        const auto level = static_cast<float>(value / top_);
        levels_.push_back(std::isnan(level) ? 0.0F : std::clamp(level, 0.0F, 1.0F));
    }
    const std::string peak = formatDecimal(graph.max, 2);
    peakText_ = OsuCardTexts::graphPeak(QString::fromStdString(peak)).toStdString();
    description_ = OsuCardTexts::graphDescription(QString::fromStdString(peak)).toStdString();
    durationText_ = card::durationText(graph.durationMs);
}

PlotLayout layoutPlot(const GraphShape& shape, float width, float height)
{
    PlotLayout layout;
    layout.margin = 0.08F * height;
    const float plotHeight = height - layout.margin;
    const std::vector<float>& levels = shape.levels();
    const std::size_t n = levels.size();
    layout.points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        layout.points.push_back({ pointX(i, n, width), height - plotHeight * levels[i] });
    }
    for (int k = 1; k <= 3; ++k) {
        layout.gridYs[static_cast<std::size_t>(k - 1)] = layout.margin + plotHeight * static_cast<float>(k) * 0.25F;
    }
    if (shape.peak() < n) {
        layout.peak = layout.points[shape.peak()];
    }
    return layout;
}

float pointX(std::size_t index, std::size_t count, float width)
{
    // In double precision, so the last point stands exactly on the right edge.
    const double span = count > 1 ? static_cast<double>(count - 1) : 1.0;
    return static_cast<float>(static_cast<double>(index) * width / span);
}

float revealWidth(float reveal, float width)
{
    return (std::isnan(reveal) ? 0.0F : std::clamp(reveal, 0.0F, 1.0F)) * width;
}

bool markerShown(const GraphShape& shape, float reveal, float width)
{
    const std::size_t n = shape.levels().size();
    return n > 0 && pointX(shape.peak(), n, width) <= revealWidth(reveal, width);
}

} // namespace osu::ui::card
