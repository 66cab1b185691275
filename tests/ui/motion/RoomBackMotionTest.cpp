/*
 * Drives a back gesture from its first event to the final back or return, with time supplied by
 * the test instead of a real clock. A gesture object feeds events into the shared motion and seeks
 * the transition; completing or cancelling it hands over to a settle that advances through
 * motion.frame. The fixture owns the motion, the transition and the room's current page, and the
 * gesture reaches that page through two callbacks. Tests of the return must also advance the
 * transition, since it runs its own tween.
 */
#include "ui/motion/RoomBackMotion.h"
#include "ui/motion/RoomBackGesture.h"

#include "ui/motion/BackTransition.h"
#include "ui/motion/SeekableTransitionState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace motion {
namespace {

/// The page transition on the test's own clock.
class TestTransition final : public BackTransition {
public:
    explicit TestTransition(std::string initial)
        : state_(std::move(initial))
    {
    }

    [[nodiscard]] double fraction() const override { return state_.fraction(); }
    void snapTo(const std::string& key) override { state_.snapTo(key); }
    void seekTo(double fraction, const std::string& target) override { state_.seekTo(fraction, target); }
    void animateTo(const std::string& key, const TweenPlan& tween, double nowMs) override
    {
        // Kept so a test can read the duration and easing that the motion chose; the state itself
        // only shows their effect.
        lastTween = tween;
        state_.animateTo(key, tween, nowMs);
    }
    [[nodiscard]] bool isRunning() const override { return state_.isRunning(); }
    // Not an override: the motion cannot advance the transition through the interface, so the test
    // has to do it on each frame.
    void update(double nowMs) { state_.update(nowMs); }
    [[nodiscard]] const std::string& current() const { return state_.currentState(); }
    [[nodiscard]] const std::string& target() const { return state_.targetState(); }

    TweenPlan lastTween;

private:
    SeekableTransitionState state_;
};

/// A room going back from "detail" to "home", with the handler's own conditions in the test's hands.
class RoomBack : public ::testing::Test {
protected:
    RoomBackMotion motion { "home" };
    TestTransition transition { "detail" };
    std::string current = "detail";
    bool allowed = true;
    int backs = 0;
    double now = 0;

    // Starts a gesture for whatever page is current. The motion and the transition are fixture
    // members, so they outlive the gestures that a test body holds.
    std::unique_ptr<RoomBackGesture> begin(bool reduced = false)
    {
        RoomBackMotion::Gesture gesture;
        gesture.owner = current;
        gesture.target = "home";
        gesture.reduced = reduced;
        gesture.transition = &transition;
        const std::string owner = current;
        // The owner is copied while current and allowed are read at call time. Changing either one
        // later therefore makes a running gesture stale.
        gesture.stillCurrent = [this, owner] { return allowed && current == owner; };
        // Going back changes the current page too, as a real room would, so stillCurrent turns
        // false from here on.
        gesture.onBack = [this] {
            ++backs;
            current = "home";
        };
        return std::make_unique<RoomBackGesture>(motion, std::move(gesture));
    }

    // Puts edge last, unlike the event's own field order, so that most calls can leave it out.
    RoomBackEvent event(float progress, float y, std::int64_t at, int edge = 0)
    {
        return RoomBackEvent { progress, y, edge, at };
    }

    /// Runs frames of 1 ms until the motion settles; returns how long that took.
    double settle()
    {
        const double from = now;
        // The limit keeps a motion that never settles from hanging the test; it would return 5000.
        while (now - from < 5000) {
            now += 1;
            // The transition moves first, so motion.frame sees it at the same time stamp and both
            // can end on the same frame.
            transition.update(now);
            if (!motion.frame(now)) {
                break;
            }
        }
        return now - from;
    }
};

TEST_F(RoomBack, AGestureFollowsTheFingerAndSeeksTheTransition)
{
    auto gesture = begin();
    EXPECT_TRUE(motion.active());
    EXPECT_EQ(motion.owner(), "detail");
    EXPECT_EQ(motion.target(), "home");
    ASSERT_TRUE(gesture->onEvent(event(0.1F, 300, 1000)));
    ASSERT_TRUE(gesture->onEvent(event(0.4F, 340, 1016, 1)));

    EXPECT_EQ(motion.edge(), 1);
    // The first event sets the origin of the drag: 340 − 300 = 40. The edge is that of the latest
    // event.
    EXPECT_DOUBLE_EQ(motion.verticalDrag(), 40.0);
    // The progress is a float, and 0.4F is not exactly 0.4, hence the tolerance.
    EXPECT_NEAR(transition.fraction(), 0.4, 1e-6);
    EXPECT_EQ(transition.target(), "home");
}

TEST_F(RoomBack, TheSeekNeverReachesTheTarget)
{
    EXPECT_DOUBLE_EQ(RoomBackGesture::seekFraction(0.0, 1.0F), 0.999);
    EXPECT_DOUBLE_EQ(RoomBackGesture::seekFraction(0.0, 7.0F), 0.999);
    // Progress covers what is left above the base: 0.4 + 0.6 × 0.5 = 0.7. The sum is what gets
    // clamped: 0.2 + 0.8 × −3 = −2.2 gives 0, not the base of 0.2.
    EXPECT_NEAR(RoomBackGesture::seekFraction(0.4, 0.5F), 0.7, 1e-9);
    EXPECT_DOUBLE_EQ(RoomBackGesture::seekFraction(0.2, -3.0F), 0.0);
}

TEST_F(RoomBack, VelocityComesFromEventsUpTo200MsApart)
{
    const struct {
        std::int64_t gap;
        // Velocity is progress per second: 0.02 in 10 ms is 2.0, and in 200 ms it is 0.1. A gap of
        // 0 has no usable slope and 201 is just too long, so both give 0.
        double velocity;
    } cases[] = { { 10, 2.0 }, { 0, 0.0 }, { 201, 0.0 }, { 200, 0.1 } };
    for (const auto& c : cases) {
        // The gesture of the case before was neither completed nor cancelled, so the motion has to
        // be cleared before a new one begins.
        motion.reset();
        auto gesture = begin();
        gesture->onEvent(event(0.30F, 0, 1000));
        gesture->onEvent(event(0.32F, 0, 1000 + c.gap));
        EXPECT_NEAR(gesture->velocity(), c.velocity, 1e-5) << c.gap;
    }
}

TEST_F(RoomBack, CancelDurationsFollowTheFractionAndTheRelease)
{
    // The base is 110 + 110 × fraction. It is divided by 1 + 0.18 × speed, with the speed taken
    // without sign and capped at 6, which gives the 2.08 for a velocity of 10.
    EXPECT_EQ(RoomBackMotion::cancelDurationMs(0.0, 0.0), 110);
    EXPECT_EQ(RoomBackMotion::cancelDurationMs(1.0, 0.0), 220);
    EXPECT_EQ(RoomBackMotion::cancelDurationMs(0.0, 10.0), 90) << "round(110 / 2.08) = 53, held at 90";
    EXPECT_EQ(RoomBackMotion::cancelDurationMs(0.0, -10.0), 90);
    EXPECT_EQ(RoomBackMotion::cancelDurationMs(0.5, 1.0), 140) << "165 / 1.18 = 139.8";
    EXPECT_EQ(RoomBackMotion::cancelDurationMs(1.0, 2.0), 162) << "220 / 1.36 = 161.8";
}

TEST_F(RoomBack, APerformedBackFinishesIn450MsThenSnapsAndGoesBack)
{
    auto gesture = begin();
    gesture->onEvent(event(0.5F, 100, 0));
    gesture->onComplete(now);
    EXPECT_TRUE(motion.committing());
    EXPECT_TRUE(motion.active());
    now = 200;
    motion.frame(now);
    EXPECT_NEAR(motion.commitProgress(), 200.0 / 450.0, 1e-9) << "linear";
    EXPECT_EQ(backs, 0);

    // One millisecond before the end nothing may have happened yet; the next frame does the snap,
    // the back and the clearing together.
    now = 449;
    motion.frame(now);
    EXPECT_EQ(backs, 0);
    now = 450;
    motion.frame(now);
    EXPECT_EQ(backs, 1);
    // The transition was not updated by this test, so arriving at "home" is the motion's own snap.
    EXPECT_EQ(transition.current(), "home");
    EXPECT_FALSE(motion.active());
    EXPECT_FALSE(motion.committing());
}

TEST_F(RoomBack, AnAbandonedGestureReturnsWithAllThreeMotions)
{
    auto gesture = begin();
    gesture->onEvent(event(0.5F, 100, 0));
    // The same progress again makes the velocity 0, while y moves by 60, so there is a drag to
    // bring back.
    gesture->onEvent(event(0.5F, 160, 100));
    gesture->onCancel(now);
    EXPECT_FALSE(motion.committing());
    // fraction 0.5, velocity 0: round(165) = 165 ms.
    EXPECT_EQ(transition.lastTween.durationMs, 165);
    EXPECT_EQ(transition.lastTween.easing, Easing::standard());

    // The drag and the transition end on the same frame, so the settle takes exactly as long as
    // the tween: 110 + 110 × 0.5 = 165.
    EXPECT_DOUBLE_EQ(settle(), 165);
    EXPECT_DOUBLE_EQ(motion.verticalDrag(), 0.0);
    EXPECT_DOUBLE_EQ(transition.fraction(), 0.0);
    EXPECT_EQ(transition.current(), "detail");
    EXPECT_FALSE(motion.active());
    EXPECT_EQ(backs, 0);
}

TEST_F(RoomBack, AGestureWithoutProgressGoesBackAtOnce)
{
    auto gesture = begin();
    // No event came, so there is no visible movement to finish and the back runs inside this call,
    // without a frame.
    gesture->onComplete(now);

    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(motion.active());
    EXPECT_FALSE(motion.settling());
}

TEST_F(RoomBack, AGestureDuringAPerformedBackIsIgnored)
{
    auto first = begin();
    first->onEvent(event(0.6F, 0, 0));
    first->onComplete(now);
    // An ignored gesture must leave this number alone, which shows that it did not restart the
    // motion.
    const auto generation = motion.generation();

    auto second = begin();
    EXPECT_TRUE(second->ignored());
    EXPECT_FALSE(second->onEvent(event(0.9F, 0, 10)));
    second->onComplete(now);
    EXPECT_EQ(motion.generation(), generation);

    // Runs the first gesture to its end, so a back caused by the second would be counted as well.
    settle();
    EXPECT_EQ(backs, 1) << "no second back";
}

TEST_F(RoomBack, AGestureDuringAReturnResumesFromTheCurrentFraction)
{
    auto first = begin();
    first->onEvent(event(0.8F, 100, 0));
    first->onEvent(event(0.8F, 150, 16));
    first->onCancel(now);
    // Progress did not change, so the return takes 110 + 110 × 0.8 = 198 ms. At 40 ms both the
    // fraction and the drag are still on their way.
    now = 40;
    transition.update(now);
    motion.frame(now);
    const double base = transition.fraction();
    const double drag = motion.verticalDrag();
    ASSERT_GT(base, 0.0);

    auto second = begin();
    EXPECT_FALSE(motion.settling()) << "the return was cancelled";
    // The new gesture's first y is only its origin, so 200 adds nothing to the drag. The fraction
    // moves half of the remaining way: a base of 0.6 would give 0.8.
    second->onEvent(event(0.5F, 200, 100));
    EXPECT_NEAR(transition.fraction(), base + (1 - base) * 0.5, 1e-6);
    EXPECT_DOUBLE_EQ(motion.verticalDrag(), drag) << "the drag goes on from where the return left it";
}

TEST_F(RoomBack, ReducedMotionOnlyRecordsAndSnaps)
{
    auto gesture = begin(true);
    gesture->onEvent(event(0.3F, 100, 0, 1));
    gesture->onEvent(event(0.5F, 180, 10, 1));
    EXPECT_EQ(motion.edge(), 1);
    // Velocity is still recorded: 0.2 in 10 ms is 20 per second. The 80 of vertical movement and
    // the progress are not shown.
    EXPECT_NEAR(gesture->velocity(), 20.0, 1e-4);
    EXPECT_DOUBLE_EQ(motion.verticalDrag(), 0.0);
    EXPECT_DOUBLE_EQ(transition.fraction(), 0.0);

    gesture->onComplete(now);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(transition.current(), "home");
    EXPECT_FALSE(motion.active());

    // The back moved both the page and the transition to "home". Both have to return, because
    // begin takes its owner from current.
    current = "detail";
    transition.snapTo("detail");
    auto abandoned = begin(true);
    abandoned->onEvent(event(0.3F, 100, 20));
    abandoned->onCancel(now);
    EXPECT_EQ(transition.current(), "detail");
    EXPECT_FALSE(motion.active());
}

TEST_F(RoomBack, AResetEndsTheGestureAndLaterEventsAreRefused)
{
    auto gesture = begin();
    gesture->onEvent(event(0.3F, 100, 0));
    motion.reset();
    EXPECT_FALSE(motion.active());

    EXPECT_FALSE(gesture->onEvent(event(0.4F, 120, 16))) << "Room back owner changed";
    EXPECT_TRUE(gesture->ended());
    // Completing an ended gesture must do nothing. Otherwise a release that comes after the reset
    // would still go back.
    gesture->onComplete(now);
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(motion.settling());
}

TEST_F(RoomBack, AGestureThatStopsFittingEndsWithoutSettling)
{
    auto gesture = begin();
    gesture->onEvent(event(0.3F, 100, 0));
    // Makes stillCurrent false, so the next event is refused and also clears the motion, with no
    // return animation for a page that is gone.
    current = "other";
    EXPECT_FALSE(gesture->onEvent(event(0.4F, 120, 16)));
    EXPECT_FALSE(motion.active());
    EXPECT_FALSE(motion.settling());
}

TEST_F(RoomBack, AStaleSettleNeverGoesBack)
{
    auto gesture = begin();
    gesture->onEvent(event(0.5F, 0, 0));
    gesture->onComplete(now);
    // The condition is asked again after the release. The settle ends by clearing the motion,
    // without the snap or the back.
    allowed = false;
    settle();

    EXPECT_EQ(backs, 0);
    EXPECT_EQ(transition.current(), "detail");
    EXPECT_FALSE(motion.active());
}

} // namespace
} // namespace motion
