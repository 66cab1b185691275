#include "ui/motion/EdgeSwipe.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

using Kind = EdgeSwipe::Step::Kind;

TEST(EdgeSwipeStart, OnlyPressesAtASideCount)
{
    EdgeSwipe swipe;
    EXPECT_TRUE(swipe.press(4, 100, 400, 0));
    EXPECT_TRUE(swipe.press(390, 100, 400, 0));
    EXPECT_FALSE(swipe.press(200, 100, 400, 0));
    EXPECT_FALSE(swipe.press(4, 100, 30, 0)) << "too narrow a window";
}

TEST(EdgeSwipeStart, AClickOrADragAlongTheSideIsNoSwipe)
{
    EdgeSwipe swipe;
    swipe.press(4, 100, 400, 0);
    EXPECT_EQ(swipe.move(8, 101, 10).kind, Kind::None);
    EXPECT_EQ(swipe.release(20), std::nullopt);

    swipe.press(4, 100, 400, 0);
    EXPECT_EQ(swipe.move(10, 160, 10).kind, Kind::None);
    EXPECT_FALSE(swipe.tracking());
}

TEST(EdgeSwipeProgress, InwardTravelOverHalfTheWidthIsFullProgress)
{
    EdgeSwipe swipe;
    swipe.press(390, 300, 400, 0);
    const EdgeSwipe::Step started = swipe.move(380, 302, 16);
    EXPECT_EQ(started.kind, Kind::Started);
    EXPECT_EQ(started.edge, 1);
    EXPECT_NEAR(started.progress, 0.05, 1e-6);
    const EdgeSwipe::Step half = swipe.move(290, 310, 32);
    EXPECT_EQ(half.kind, Kind::Progressed);
    EXPECT_NEAR(half.progress, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(half.y, 310);
    EXPECT_FLOAT_EQ(swipe.move(0, 310, 48).progress, 1.0F);
}

TEST(EdgeSwipeRelease, PerformsPastAThirdOrOnAFling)
{
    const struct {
        double releaseX;
        std::int64_t lastMoveAt;
        std::int64_t releaseAt;
        bool performed;
    } cases[] = {
        { 4 + 0.36 * 200, 100, 400, true }, // far enough, slowly
        { 4 + 0.30 * 200, 400, 400, false }, // not far enough, slowly
        { 4 + 0.20 * 200, 20, 25, true }, // flung: 40 px in 20 ms
        { 4 + 0.20 * 200, 20, 200, false }, // stopped before letting go
    };
    for (const auto& c : cases) {
        EdgeSwipe swipe;
        swipe.press(4, 100, 400, 0);
        (void)swipe.move(4 + 10, 100, 0);
        (void)swipe.move(c.releaseX, 100, c.lastMoveAt);
        EXPECT_EQ(swipe.release(c.releaseAt), c.performed) << c.releaseX << " " << c.lastMoveAt;
    }
}

} // namespace
} // namespace motion
