#include "ui/motion/AnimatedFloat.h"
#include "ui/motion/MotionTokens.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

TEST(Tween, FollowsTheEasingAfterItsDelay)
{
    const FloatAnimation tween(TweenPlan { 300, 40, Easing::standard() }, 0.0, 100.0, 0.0, 0.01);
    EXPECT_EQ(tween.durationMs(), 340);
    EXPECT_EQ(tween.valueAt(0), 0.0);
    EXPECT_EQ(tween.valueAt(40), 0.0);
    EXPECT_NEAR(tween.valueAt(190), 77.55613, 1e-4);
    EXPECT_EQ(tween.valueAt(340), 100.0);
    EXPECT_EQ(tween.valueAt(1000), 100.0);
}

TEST(Tween, OfZeroLengthWaitsOutItsDelayThenLands)
{
    const FloatAnimation tween(TweenPlan { 0, 80, Easing::linear() }, 5.0, 9.0, 0.0, 0.01);
    EXPECT_EQ(tween.valueAt(79), 5.0);
    EXPECT_EQ(tween.valueAt(80), 9.0);
}

TEST(Keyframes, PassThroughEachFrameWithTheEasingOfTheSegmentItStarts)
{
    KeyframesPlan keyframes { 400, 0, { { 100, 50.0, Easing::linear() }, { 300, 20.0, Easing::accelerate() } } };
    const FloatAnimation frames(keyframes, 0.0, 100.0, 0.0, 0.01);
    EXPECT_EQ(frames.valueAt(0), 0.0);
    EXPECT_DOUBLE_EQ(frames.valueAt(50), 25.0); // linear from the implied start
    EXPECT_EQ(frames.valueAt(100), 50.0);
    EXPECT_DOUBLE_EQ(frames.valueAt(200), 35.0); // linear down to 20
    EXPECT_EQ(frames.valueAt(300), 20.0);
    EXPECT_NEAR(frames.valueAt(350), 20.0 + 80.0 * Easing::accelerate().transform(0.5), 1e-9);
    EXPECT_EQ(frames.valueAt(400), 100.0);
}

TEST(Keyframes, AcceptFramesInAnyOrderAndRefuseFramesOutsideTheDuration)
{
    const FloatAnimation frames(KeyframesPlan { 200, 0, { { 150, 3.0, {} }, { 50, 1.0, {} } } }, 0.0, 4.0, 0.0, 0.01);
    EXPECT_EQ(frames.valueAt(50), 1.0);
    EXPECT_EQ(frames.valueAt(150), 3.0);
    EXPECT_THROW(
        FloatAnimation(KeyframesPlan { 200, 0, { { 250, 1.0, {} } } }, 0.0, 1.0, 0.0, 0.01), core::InvalidArgument);
}

TEST(AnimatedFloat, SnapPlanJumpsAtOnce)
{
    AnimatedFloat value(1.0);
    value.animateTo(5.0, SnapPlan {}, 100);
    EXPECT_EQ(value.value(), 5.0);
    EXPECT_FALSE(value.isRunning());
    value.animateTo(7.0, unlessReduced(true, TweenPlan {}), 100);
    EXPECT_EQ(value.value(), 7.0);
}

TEST(AnimatedFloat, RunsOnTheCallersClockAndRestsAtTheTarget)
{
    AnimatedFloat value(0.0);
    value.animateTo(10.0, TweenPlan { 200, 0, Easing::linear() }, 1000);
    EXPECT_TRUE(value.update(1050));
    EXPECT_DOUBLE_EQ(value.value(), 2.5);
    EXPECT_NEAR(value.velocity(), 50.0, 1e-9);
    EXPECT_FALSE(value.update(1200));
    EXPECT_EQ(value.value(), 10.0);
    EXPECT_EQ(value.velocity(), 0.0);
    EXPECT_FALSE(value.isRunning());
}

TEST(AnimatedFloat, RetargetingASpringKeepsItsPositionAndVelocity)
{
    AnimatedFloat value(0.0);
    value.animateTo(100.0, MotionTokens::selectSpring, 0);
    value.update(40);
    const double position = value.value();
    const double velocity = value.velocity();
    ASSERT_GT(velocity, 0.0);

    value.animateTo(-50.0, MotionTokens::selectSpring, 40);
    EXPECT_EQ(value.value(), position);
    EXPECT_NEAR(value.velocity(), velocity, 1e-6);
    // Momentum carries it on toward the old target for a moment before it turns.
    value.update(45);
    EXPECT_GT(value.value(), position);
}

TEST(AnimatedFloat, ATweenHandsItsSlopeToTheNextSpring)
{
    AnimatedFloat value(0.0);
    value.animateTo(100.0, TweenPlan { 100, 0, Easing::linear() }, 0);
    value.update(50);
    value.animateTo(100.0, MotionTokens::selectSpring, 50);
    EXPECT_NEAR(value.velocity(), 1000.0, 1e-6);
}

} // namespace
} // namespace motion
