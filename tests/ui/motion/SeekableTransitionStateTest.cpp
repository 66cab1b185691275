/*
 * Moves between two named states, either held at a fraction by a seek or run by an animation on
 * the test's clock. Current and target stay apart until the move ends; then they become equal and
 * the fraction returns to 0, which is how the tests recognise arrival.
 */
#include "ui/motion/SeekableTransitionState.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

// With 100 ms and a linear easing, the elapsed milliseconds are the percentage of the remaining
// way.
constexpr TweenPlan kLinear100 { 100, 0, Easing::linear() };

TEST(SeekableTransition, SeekHoldsTheFractionTowardATarget)
{
    SeekableTransitionState transition("detail");
    transition.seekTo(0.4, "home");
    EXPECT_EQ(transition.currentState(), "detail");
    EXPECT_EQ(transition.targetState(), "home");
    EXPECT_EQ(transition.fraction(), 0.4);
    transition.seekTo(1.7, "home");
    // Out of range fractions are clamped. Even at 1.0 a seek does not finish the move, or the
    // fraction would be back at 0.
    EXPECT_EQ(transition.fraction(), 1.0);
    EXPECT_FALSE(transition.isRunning());
}

TEST(SeekableTransition, AnimatingToTheTargetFinishesFromTheSeekPoint)
{
    SeekableTransitionState transition("detail");
    transition.seekTo(0.5, "home");
    transition.animateTo("home", kLinear100, 0);
    transition.update(50);
    // Half the time covers half of what was left: 0.5 + 0.5 × 0.5 = 0.75.
    EXPECT_DOUBLE_EQ(transition.fraction(), 0.75);
    EXPECT_FALSE(transition.update(100));
    EXPECT_EQ(transition.currentState(), "home");
    EXPECT_EQ(transition.targetState(), "home");
    EXPECT_EQ(transition.fraction(), 0.0);
}

TEST(SeekableTransition, AnimatingToTheCurrentStateReturnsAndDropsTheTarget)
{
    SeekableTransitionState transition("detail");
    transition.seekTo(0.8, "home");
    transition.animateTo("detail", kLinear100, 0);
    transition.update(50);
    // The way back runs from 0.8 down to 0, so half way is 0.4.
    EXPECT_DOUBLE_EQ(transition.fraction(), 0.4);
    transition.update(100);
    EXPECT_EQ(transition.currentState(), "detail");
    EXPECT_EQ(transition.targetState(), "detail");
    EXPECT_EQ(transition.fraction(), 0.0);
}

TEST(SeekableTransition, ANewTargetStartsFromTheBeginning)
{
    SeekableTransitionState transition("a");
    transition.seekTo(0.6, "b");
    transition.animateTo("c", kLinear100, 0);
    EXPECT_EQ(transition.targetState(), "c");
    // The 0.6 belonged to the move toward "b" and is not carried over to "c".
    EXPECT_EQ(transition.fraction(), 0.0);
    transition.update(100);
    EXPECT_EQ(transition.currentState(), "c");
}

TEST(SeekableTransition, SnapAndSnapPlanLandAtOnce)
{
    SeekableTransitionState transition("a");
    transition.seekTo(0.3, "b");
    // A plan without duration lands inside the call, with no update needed.
    transition.animateTo("b", SnapPlan {}, 0);
    EXPECT_EQ(transition.currentState(), "b");
    EXPECT_FALSE(transition.isRunning());
    transition.seekTo(0.3, "a");
    // Snapping to the state that is already current still drops the target and the fraction of the
    // seek.
    transition.snapTo("b");
    EXPECT_EQ(transition.targetState(), "b");
    EXPECT_EQ(transition.fraction(), 0.0);
}

} // namespace
} // namespace motion
