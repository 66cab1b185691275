#include "ui/motion/InfiniteRepeatable.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

TEST(InfiniteRepeatable, RestartsEachSweepFromTheStart)
{
    // The shimmer phase: −1 to 2 every 1.3 s, linear.
    const InfiniteRepeatable sweep(-1.0, 2.0, TweenPlan { 1300, 0, Easing::linear() }, RepeatMode::Restart);
    EXPECT_EQ(sweep.periodMs(), 1300);
    EXPECT_DOUBLE_EQ(sweep.valueAt(0), -1.0);
    EXPECT_DOUBLE_EQ(sweep.valueAt(650), 0.5);
    EXPECT_DOUBLE_EQ(sweep.valueAt(1300), -1.0);
    EXPECT_DOUBLE_EQ(sweep.valueAt(1300 * 7 + 650), 0.5);
}

TEST(InfiniteRepeatable, ReverseRunsEveryOtherIterationBackward)
{
    const InfiniteRepeatable pulse(0.0, 1.0, TweenPlan { 100, 0, Easing::linear() }, RepeatMode::Reverse);
    EXPECT_DOUBLE_EQ(pulse.valueAt(25), 0.25);
    EXPECT_DOUBLE_EQ(pulse.valueAt(125), 0.75);
    EXPECT_DOUBLE_EQ(pulse.valueAt(200), 0.0);
    EXPECT_DOUBLE_EQ(pulse.valueAt(225), 0.25);
}

TEST(InfiniteRepeatable, WaitsOutTheDelayInEveryIteration)
{
    const InfiniteRepeatable blink(0.0, 1.0, TweenPlan { 100, 100, Easing::linear() }, RepeatMode::Restart);
    EXPECT_EQ(blink.valueAt(50), 0.0);
    EXPECT_DOUBLE_EQ(blink.valueAt(150), 0.5);
    EXPECT_EQ(blink.valueAt(250), 0.0);
}

TEST(InfiniteRepeatable, NeedsATimedIteration)
{
    EXPECT_THROW(InfiniteRepeatable(0, 1, SpringPlan {}, RepeatMode::Restart), core::InvalidArgument);
    EXPECT_THROW(InfiniteRepeatable(0, 1, TweenPlan { 0, 0, {} }, RepeatMode::Restart), core::InvalidArgument);
}

} // namespace
} // namespace motion
