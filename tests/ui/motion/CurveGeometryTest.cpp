#include "ui/motion/CurveGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace motion {
namespace {

TEST(CurveGeometry, KeepsAnEightDpMarginAndRealTime)
{
    // 200 × 140 px at 2 px per dp: the plotted area is 168 × 108 px from (16, 16).
    const std::vector<CurvePoint> points { { 0, 10 }, { 1000, 20 }, { 4000, 30 } };
    const CurveGeometry plot(points, 200, 140, 2);
    const auto& at = plot.positions();
    ASSERT_EQ(at.size(), 3u);
    EXPECT_DOUBLE_EQ(at[0].x, 16);
    EXPECT_DOUBLE_EQ(at[1].x, 16 + 168 * 0.25);
    EXPECT_DOUBLE_EQ(at[2].x, 184);
    // A pad of 3 puts the values 7 … 33 on the plotted height.
    EXPECT_DOUBLE_EQ(at[0].y, 124 - 108 * 3.0 / 26);
    EXPECT_DOUBLE_EQ(at[2].y, 124 - 108 * 23.0 / 26);
}

TEST(CurveGeometry, CentresALoneOrFlatValue)
{
    const CurveGeometry lone(std::vector<CurvePoint> { { 5, 98.5 } }, 300, 140, 1);
    EXPECT_DOUBLE_EQ(lone.positions()[0].x, 8);
    EXPECT_NEAR(lone.positions()[0].y, 70, 1e-9);
    const CurveGeometry flat(std::vector<CurvePoint> { { 5, 7 }, { 5, 7 } }, 300, 140, 1);
    EXPECT_DOUBLE_EQ(flat.positions()[1].x, 8);
    EXPECT_NEAR(flat.positions()[1].y, 70, 1e-9);
}

TEST(CurveGeometry, WalksAlongTheLineAndBetweenPoints)
{
    const std::vector<CurvePoint> points { { 0, 0 }, { 1, 1 }, { 2, 0 } };
    const CurveGeometry plot(points, 116, 116, 1);
    const auto& at = plot.positions();
    EXPECT_NEAR(plot.length(), 2 * std::hypot(at[1].x - at[0].x, at[1].y - at[0].y), 1e-9);
    const auto half = plot.along(plot.length() / 2);
    EXPECT_NEAR(half.x, at[1].x, 1e-9);
    EXPECT_NEAR(half.y, at[1].y, 1e-9);
    EXPECT_DOUBLE_EQ(plot.along(-5).x, at[0].x);
    EXPECT_DOUBLE_EQ(plot.along(1e9).x, at[2].x);

    const auto between = plot.marker(0.25);
    EXPECT_DOUBLE_EQ(between.x, 0.75 * at[0].x + 0.25 * at[1].x);
    EXPECT_DOUBLE_EQ(plot.marker(2).x, at[2].x);
    EXPECT_DOUBLE_EQ(plot.frontier(0), at[0].x + 0.5);
    EXPECT_DOUBLE_EQ(plot.frontier(1), at[2].x + 0.5);
}

} // namespace
} // namespace motion
