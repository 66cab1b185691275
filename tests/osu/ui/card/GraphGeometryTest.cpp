#include "osu/ui/card/GraphGeometry.h"
#include "osu/ui/card/BarGeometry.h"
#include "osu/ui/card/SectionFacts.h"

#include "osu/engine/DifficultyGraph.h"

#include <gtest/gtest.h>

#include <limits>

namespace osu::ui::card {
namespace {

constexpr double kGraphNaN = std::numeric_limits<double>::quiet_NaN();

engine::DifficultyGraph graphOf(std::vector<double> values, double max, double durationMs = 1000)
{
    engine::DifficultyGraph graph;
    graph.values = std::move(values);
    graph.max = max;
    graph.durationMs = durationMs;
    return graph;
}

TEST(GraphGeometry, TwoValuesRunFromTheLeftEdgeToThePeakOnTheRightEdge)
{
    const GraphShape shape(graphOf({ 1, 3 }, 3));
    const PlotLayout plot = layoutPlot(shape, 300, 132);
    EXPECT_NEAR(plot.margin, 10.56, 1e-4);
    ASSERT_EQ(plot.points.size(), 2U);
    EXPECT_FLOAT_EQ(plot.points[0].x, 0);
    EXPECT_NEAR(plot.points[0].y, 91.52, 1e-4);
    EXPECT_FLOAT_EQ(plot.points[1].x, 300);
    EXPECT_NEAR(plot.points[1].y, 10.56, 1e-4);
    EXPECT_EQ(plot.peak, plot.points[1]);
    EXPECT_NEAR(plot.gridYs[0], 10.56 + 121.44 * 0.25, 1e-3);
    EXPECT_NEAR(plot.gridYs[2], 10.56 + 121.44 * 0.75, 1e-3);
    // The marker waits for the reveal to reach the right edge.
    EXPECT_FALSE(markerShown(shape, 0.99F, 300));
    EXPECT_TRUE(markerShown(shape, 1.0F, 300));
    EXPECT_TRUE(markerShown(shape, 1.5F, 300));
    EXPECT_EQ(shape.peakText(), "峰值 3.00");
    EXPECT_EQ(shape.description(), "难度曲线 · 峰值 3.00");
}

TEST(GraphGeometry, TheScaleTopNeverCutsTheCurveNorDividesByZero)
{
    struct Case {
        const char* what;
        std::vector<double> values;
        double max;
        double top;
        std::size_t peak;
    };
    const std::vector<Case> cases {
        { "all zero", { 0, 0, 0 }, 0, 0.0001, 0 },
        { "a curve above the reported max", { 1, 4, 2 }, 3, 4, 1 },
        { "a max above the curve", { 1, 5 }, 10, 10, 1 },
        { "equal values: the first wins", { 2, 2, 2 }, 2, 2, 0 },
        { "values that are not numbers are left out", { kGraphNaN, 1, std::numeric_limits<double>::infinity() },
            kGraphNaN, 1, 1 },
        { "all negative", { -1, -2 }, -1, 0.0001, 0 },
    };
    for (const Case& c : cases) {
        const GraphShape shape(graphOf(c.values, c.max));
        EXPECT_DOUBLE_EQ(shape.top(), c.top) << c.what;
        EXPECT_EQ(shape.peak(), c.peak) << c.what;
    }
}

TEST(GraphGeometry, LevelsStandOnTheirScaleAndNoiseOnTheBottomEdge)
{
    const PlotLayout half = layoutPlot(GraphShape(graphOf({ 1, 5 }, 10)), 200, 132);
    EXPECT_NEAR(half.points[1].y, 10.56 + 121.44 / 2, 1e-3) << "a max of 10 puts 5 half-way up";
    const PlotLayout flat = layoutPlot(GraphShape(graphOf({ 2, 2, 2 }, 2)), 200, 132);
    for (const PlotPoint& point : flat.points) {
        EXPECT_NEAR(point.y, 10.56, 1e-4);
    }
    EXPECT_EQ(flat.peak, flat.points[0]);
    EXPECT_TRUE(markerShown(GraphShape(graphOf({ 2, 2, 2 }, 2)), 0.0F, 200)) << "visible from the first frame";
    const PlotLayout zero = layoutPlot(GraphShape(graphOf({ 0, 0 }, 0)), 200, 132);
    EXPECT_FLOAT_EQ(zero.points[0].y, 132);
    EXPECT_EQ(zero.peak, zero.points[0]);
    const PlotLayout noise = layoutPlot(GraphShape(graphOf({ -3, kGraphNaN, 4 }, 4)), 200, 132);
    EXPECT_FLOAT_EQ(noise.points[0].y, 132);
    EXPECT_FLOAT_EQ(noise.points[1].y, 132);
    EXPECT_FLOAT_EQ(noise.points[1].x, 100);
}

TEST(GraphGeometry, TheLastOfManyPointsStandsExactlyOnTheRightEdge)
{
    std::vector<double> values(400, 1.0);
    values.back() = 2.0;
    const GraphShape shape(graphOf(values, 2));
    for (const float width : { 327.0F, 311.5F, 688.0F }) {
        EXPECT_EQ(layoutPlot(shape, width, 132).points.back().x, width);
        EXPECT_TRUE(markerShown(shape, 1.0F, width)) << width;
    }
}

TEST(GraphGeometry, DurationTexts)
{
    struct Case {
        double ms;
        const char* text;
    };
    for (const Case& c : std::vector<Case> { { 125000, "2:05" }, { 59999, "0:59" }, { 3600000, "60:00" }, { 0, "0:00" },
             { -1, "—" }, { kGraphNaN, "—" }, { std::numeric_limits<double>::infinity(), "—" } }) {
        EXPECT_EQ(durationText(c.ms), c.text) << c.ms;
    }
    EXPECT_EQ(GraphShape(graphOf({ 1, 2 }, kGraphNaN, kGraphNaN)).peakText(), "峰值 —");
    EXPECT_FALSE(durationText(1e300).empty());
}

TEST(BarGeometry, FillsLabelsAndDots)
{
    EXPECT_DOUBLE_EQ(barFillWidth(0.5, 300), 150);
    EXPECT_DOUBLE_EQ(barFillWidth(0, 300), 0);
    EXPECT_DOUBLE_EQ(barFillWidth(0.001, 300), 0) << "a fill of 0.3 px is not drawn";
    EXPECT_DOUBLE_EQ(barFillWidth(1.3, 300), 300);
    EXPECT_DOUBLE_EQ(barFillWidth(-0.2, 300), 0);
    EXPECT_DOUBLE_EQ(barFillWidth(kGraphNaN, 300), 0);

    EXPECT_EQ(headLabelX(0, 300, 40), 0);
    EXPECT_EQ(headLabelX(1, 300, 40), 260) << "the right edge at the bar's end";
    EXPECT_EQ(headLabelX(0.5, 300, 40), 130);
    EXPECT_EQ(headLabelX(0.5, 300, 41), 130);
    EXPECT_EQ(headLabelX(0.7, 30, 40), 0) << "a label wider than the bar stands at 0";
    EXPECT_EQ(centredY(17, 10), 3);

    EXPECT_DOUBLE_EQ(dotScale(0), 1.0);
    EXPECT_DOUBLE_EQ(dotScale(0.5), 1.45);
    EXPECT_NEAR(dotScale(1), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(dotScale(kGraphNaN), 1.0);
}

} // namespace
} // namespace osu::ui::card
