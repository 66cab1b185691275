#include "ZoneGuard.h"

#include "djmax/ui/steam/SteamChartGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace djmax::ui::testing {
namespace {

SteamPricePoint point(std::int64_t at, std::int64_t amount, std::int32_t discount = 0)
{
    return { at, amount, discount };
}

TEST(SteamChartGeometry, AxisTopAndPriceLabels)
{
    const struct {
        std::int64_t largest;
        std::array<std::int64_t, 3> labels;
    } cases[] {
        { 50, { 112, 56, 0 } },
        { 100, { 112, 56, 0 } },
        { 101, { 113, 57, 0 } },
        { 3990, { 4469, 2234, 0 } },
        { 0, { 112, 56, 0 } },
    };
    for (const auto& c : cases) {
        const std::vector<SteamPricePoint> points { point(1, c.largest / 2), point(2, c.largest) };
        EXPECT_EQ(chartLabelAmounts(chartAxisTop(points)), c.labels) << c.largest;
    }
    EXPECT_FLOAT_EQ(chartAxisTop({ point(1, 3990) }), 4468.8F);
    // Amounts beyond what a float holds exactly still saturate rather than wrap.
    const auto huge = chartLabelAmounts(std::numeric_limits<float>::infinity());
    EXPECT_EQ(huge[0], std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(huge[2], 0);
}

TEST(SteamChartGeometry, VerticalPositionsAndGrid)
{
    EXPECT_FLOAT_EQ(chartY(0, 112, 190), 190);
    EXPECT_FLOAT_EQ(chartY(112, 112, 190), 0);
    EXPECT_NEAR(chartY(100, 112, 190), 190 * (1 - 100.0 / 112), 1e-3);
    EXPECT_EQ(chartGridYs(200), (std::array<float, 5> { 0, 50, 100, 150, 200 }));
}

TEST(SteamChartGeometry, HorizontalPositionsClampAndNeverDivideByZero)
{
    const SteamHistoryWindow window { .start = 1000, .end = 2000 };
    const SteamHistoryWindow degenerate { .start = 1000, .end = 1000 };
    const struct {
        const SteamHistoryWindow* window;
        std::int64_t at;
        float x;
    } cases[] {
        { &window, 1000, 0 },
        { &window, 1500, 50 },
        { &window, 2000, 100 },
        { &window, 0, 0 },
        { &window, 9000, 100 },
        { &window, std::numeric_limits<std::int64_t>::min(), 0 },
        { &degenerate, 1000, 0 },
        { &degenerate, 1001, 100 },
        { &degenerate, 999, 0 },
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(chartX(*c.window, 100, c.at), c.x) << c.at;
    }
}

TEST(SteamChartGeometry, InstantsUnderThePointer)
{
    const SteamHistoryWindow window { .start = 1000, .end = 2000 };
    const struct {
        float x;
        float width;
        std::int64_t at;
    } cases[] {
        { 0, 100, 1000 },
        { 50, 100, 1500 },
        { 100, 100, 2000 },
        { -10, 100, 900 },
        { 33.3F, 100, 1333 },
        { 0, 0, 1000 },
        { 10, 0, std::numeric_limits<std::int64_t>::max() },
        { std::numeric_limits<float>::quiet_NaN(), 100, 1000 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chartInstantAt(window, c.x, c.width), c.at) << c.x << '/' << c.width;
    }
}

TEST(SteamChartGeometry, ScrubPicksThePriceInForce)
{
    const std::vector<SteamPricePoint> points { point(100, 1), point(200, 2), point(200, 3), point(300, 4) };
    const struct {
        std::int64_t t;
        std::size_t index;
    } cases[] {
        { std::numeric_limits<std::int64_t>::min(), 0 },
        { 50, 0 },
        { 100, 0 },
        { 150, 0 },
        { 199, 0 },
        { 200, 2 },
        { 250, 2 },
        { 300, 3 },
        { std::numeric_limits<std::int64_t>::max(), 3 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pointIndexAtTime(points, c.t), c.index) << c.t;
    }
    EXPECT_EQ(pointIndexAtTime({ point(5, 9) }, 0), 0U);
    EXPECT_EQ(pointIndexAtTime({ point(5, 9) }, 10), 0U);
}

TEST(SteamChartGeometry, TheLineStepsAndEndsAtTheLastPoint)
{
    const SteamHistoryWindow window { .start = 0, .end = 100 };
    const std::vector<SteamPricePoint> points { point(0, 100), point(50, 50), point(80, 100) };
    const ChartPath path = chartPath(points, window, 100, 112);
    // axisTop 112: amount 100 sits at y 12, amount 50 at y 62.
    const std::vector<ChartPoint> expected { { 0, 12 }, { 50, 12 }, { 50, 62 }, { 80, 62 }, { 80, 12 } };
    ASSERT_EQ(path.line.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(path.line[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(path.line[i].y, expected[i].y, 1e-3) << i;
    }
    EXPECT_FLOAT_EQ(path.xFirst, 0);
    EXPECT_FLOAT_EQ(path.xLast, 80);
    EXPECT_TRUE(chartPath({}, window, 100, 100).line.empty());
    EXPECT_EQ(chartPath({ point(50, 10) }, window, 100, 100).line.size(), 1U);
}

TEST(SteamChartGeometry, RevealAndEntranceTiming)
{
    ChartPath path;
    path.xFirst = 10;
    path.xLast = 90;
    EXPECT_FLOAT_EQ(chartRevealEdge(0, path, 2, 100), 10);
    EXPECT_FLOAT_EQ(chartRevealEdge(0.5F, path, 2, 100), 10 + 0.5F * 82);
    EXPECT_FLOAT_EQ(chartRevealEdge(1, path, 2, 100), 100);
    const struct {
        std::size_t points;
        int ms;
    } cases[] { { 0, 520 }, { 3, 556 }, { 40, 1000 }, { 100, 1000 } };
    for (const auto& c : cases) {
        EXPECT_EQ(chartEntranceMs(c.points), c.ms) << c.points;
    }
}

TEST(SteamChartGeometry, ReadoutDescriptionAndSourceNote)
{
    const ZoneGuard zone("UTC");
    // 2025-03-07T09:05Z and 2025-06-07.
    const std::int64_t march7 = 1'741'338'300'000;
    const std::int64_t june7 = 1'749'254'400'000;
    EXPECT_EQ(chartReadout(point(march7, 1990, 0), "CNY"), "03-07  ·  ¥19.90");
    EXPECT_EQ(chartReadout(point(march7, 1990, 40), "CNY"), "03-07  ·  ¥19.90  ·  -40%");

    SteamPriceHistory history;
    history.currency = "CNY";
    history.points = { point(march7, 1990) };
    history.checkedAt = march7;
    const SteamHistoryWindow window { .start = march7, .end = june7 };
    const std::vector<SteamPricePoint> points(5, point(march7, 1990));
    EXPECT_EQ(chartDescription(history, points, window), "CNY 价格曲线，5 个变动点，03-07至06-07");
    EXPECT_EQ(chartSourceNote(history), "小黑盒 · 03-07 09:05\n价格变化记录，截止 03-07");
    history.checkedAt = 0;
    history.points.clear();
    EXPECT_EQ(chartSourceNote(history), "小黑盒 · 尚未获取");
}

TEST(SteamChartGeometry, StaleBadgeAfterSixHours)
{
    const std::int64_t now = 1'000'000'000'000;
    const struct {
        std::int64_t checkedAt;
        bool stale;
    } cases[] {
        { now - 21'600'000, true },
        { now - 21'599'999, false },
        { now, false },
        { now + 5, false },
        { 0, true },
        { std::numeric_limits<std::int64_t>::min(), true },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chartStale(now, c.checkedAt), c.stale) << c.checkedAt;
    }
}

} // namespace
} // namespace djmax::ui::testing
