#include "djmax/ui/design/CurveText.h"
#include "djmax/ui/design/CurveGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace djmax::ui {
namespace {

// 2024-03-05 07:04:09 UTC.
constexpr std::int64_t kMarch5 = 1709622249000;

class CurveTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* zone = std::getenv("TZ")) {
            saved_ = zone;
        }
        setenv("TZ", "UTC", 1);
    }
    void TearDown() override
    {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(CurveTexts, LabelDescriptionAndDates)
{
    EXPECT_EQ(CurveText::label({ kMarch5, 98.5 }, "%"), "3/5 07:04 · 98.50 %");
    EXPECT_EQ(CurveText::label({ kMarch5, 12.345 }, "换算分"), "3/5 07:04 · 12.35 换算分");
    const std::vector<CurvePoint> points { { 0, 90 }, { kMarch5, 98.5 } };
    EXPECT_EQ(CurveText::description(points, "%"), "2 次成功查询，最新 98.50 %");
    EXPECT_EQ(CurveText::date(points.front()), "1970-01-01");
    EXPECT_EQ(CurveText::date(points.back()), "2024-03-05");
}

TEST(CurveTiming, RevealGrowsWithThePointsUpToOneSecond)
{
    EXPECT_EQ(CurveText::revealMs(1), 532);
    EXPECT_EQ(CurveText::revealMs(10), 640);
    EXPECT_EQ(CurveText::revealMs(40), 1000);
    EXPECT_EQ(CurveText::revealMs(400), 1000);
}

TEST(CurveTiming, SliderValuesSelectWholeIndices)
{
    EXPECT_EQ(CurveText::selectedIndex(2.9, 6), 2);
    EXPECT_EQ(CurveText::selectedIndex(-0.5, 6), 0);
    EXPECT_EQ(CurveText::selectedIndex(9, 6), 5);
    EXPECT_EQ(CurveText::selectedIndex(std::numeric_limits<double>::quiet_NaN(), 6), 0);
}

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
} // namespace djmax::ui
