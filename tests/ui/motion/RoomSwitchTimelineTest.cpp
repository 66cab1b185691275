/*
 * Steps the cover that hides a room switch through its phases: covering, switching, uncovering,
 * gone. Time enters only through start and frame, and frame returns true on the one frame where
 * the room has to be changed. The cover value runs from 0 to 1 on the way in and from 1 to 2 on
 * the way out, and the look functions derive opacity and scale from that number alone.
 */
#include "ui/motion/RoomSwitchTimeline.h"

#include <gtest/gtest.h>

#include <vector>

namespace motion {
namespace {

using Phase = RoomSwitchTimeline::Phase;

/// Runs frames every 16 ms from `from` and returns when the room was switched and when the
/// cover was gone (ms since the start).
struct SwitchTimes {
    // A value of −1 means that the moment never came.
    double switchedAt = -1;
    double goneAt = -1;
};

SwitchTimes runFrames(RoomSwitchTimeline& timeline, double from)
{
    SwitchTimes run;
    // The clock moves 1 ms a frame, so the measured times are exact. The limit of 2000 ends a run
    // whose cover stays up.
    for (double now = from; now < from + 2000 && timeline.shown(); now += 1) {
        if (timeline.frame(now)) {
            run.switchedAt = now - from;
        }
        if (!timeline.shown()) {
            run.goneAt = now - from;
        }
    }
    return run;
}

TEST(RoomSwitchTiming, CoversInSwitchesTwoFramesLaterUncoversAndIsGone)
{
    const struct {
        bool reduced;
        double switchedAt;
        // The sums are 542 ms and, with reduced motion, 282 ms. The stay under the cover is
        // counted in frames, so it would last longer at a slower frame rate.
        double goneAt;
    } cases[] = {
        // 200 ms in; two 1 ms frames under the cover; 80 ms pause and 260 ms out.
        { false, 200, 200 + 2 + 80 + 260 },
        // 120 ms in; two frames; 160 ms out without a pause.
        { true, 120, 120 + 2 + 160 },
    };
    for (const auto& c : cases) {
        RoomSwitchTimeline timeline;
        // Starting at 1000 shows that times are measured from the start and not from zero.
        ASSERT_TRUE(timeline.start(c.reduced, 1000));
        EXPECT_EQ(timeline.phase(), Phase::Covering);
        EXPECT_DOUBLE_EQ(timeline.cover(), 0.0);
        const SwitchTimes run = runFrames(timeline, 1000);
        EXPECT_DOUBLE_EQ(run.switchedAt, c.switchedAt) << c.reduced;
        EXPECT_DOUBLE_EQ(run.goneAt, c.goneAt) << c.reduced;
        EXPECT_DOUBLE_EQ(timeline.cover(), 2.0);
    }
}

TEST(RoomSwitchTiming, TheCoverIsOpaqueWhileTheRoomChanges)
{
    RoomSwitchTimeline timeline;
    timeline.start(false, 0);
    EXPECT_FALSE(timeline.frame(100));
    EXPECT_GT(timeline.cover(), 0.5) << "fast out, slow in: past half way at half time";
    EXPECT_TRUE(timeline.frame(200));
    EXPECT_EQ(timeline.phase(), Phase::Switching);
    EXPECT_DOUBLE_EQ(RoomSwitchTimeline::outerOpacity(timeline.cover()), 1.0);
    EXPECT_FALSE(timeline.frame(216));
    // The second frame after the switch starts the uncovering, and the pause counts from this
    // frame: 232 + 80 = 312.
    EXPECT_FALSE(timeline.frame(232));
    EXPECT_EQ(timeline.phase(), Phase::Uncovering);
    EXPECT_FALSE(timeline.frame(232 + 80));
    EXPECT_DOUBLE_EQ(timeline.cover(), 1.0) << "still in the pause";
}

TEST(RoomSwitchTiming, AStartWhileASwitchRunsChangesNothing)
{
    RoomSwitchTimeline timeline;
    timeline.start(false, 0);
    timeline.frame(50);
    const auto generation = timeline.generation();
    const double cover = timeline.cover();

    EXPECT_FALSE(timeline.start(true, 60));
    EXPECT_EQ(timeline.generation(), generation);
    EXPECT_DOUBLE_EQ(timeline.cover(), cover);
    // The refused start asked for reduced motion, so this shows that its flag was not taken over
    // either.
    EXPECT_FALSE(timeline.reduced());
}

TEST(RoomSwitchTiming, FinishEndsAtOnceAndTheRoomIsNeverSwitched)
{
    RoomSwitchTimeline timeline;
    timeline.start(false, 0);
    timeline.frame(100);
    const double cover = timeline.cover();
    timeline.finish();

    EXPECT_FALSE(timeline.shown());
    EXPECT_DOUBLE_EQ(timeline.cover(), cover) << "the value stays until the next start";
    for (double now = 100; now < 1000; now += 16) {
        // Frames that arrive after the finish, past the 200 ms where the switch was due, must not
        // trigger it.
        EXPECT_FALSE(timeline.frame(now));
    }
    ASSERT_TRUE(timeline.start(false, 1000));
    EXPECT_DOUBLE_EQ(timeline.cover(), 0.0);
    // Start, finish and start account for the three steps.
    EXPECT_EQ(timeline.generation(), 3);
}

TEST(RoomSwitchLook, OpacitiesAndScaleAlongTheCover)
{
    const struct {
        double v;
        double outer;
        double inner;
        // On the way in, inner is (v − 0.2) / 0.8 and scale is 0.72 + 0.28 v: 0.6 gives 0.5 and
        // 0.888. On the way out, outer is 2 − v, inner 1 − 1.5 (v − 1) and scale 1 + 0.12 (v − 1):
        // 1.5 gives 0.5, 0.25 and 1.06.
        double scale;
    } cases[] = {
        { 0.0, 0.0, 0.0, 0.72 },
        { 0.2, 0.2, 0.0, 0.776 },
        { 0.6, 0.6, 0.5, 0.888 },
        { 1.0, 1.0, 1.0, 1.0 },
        { 1.5, 0.5, 0.25, 1.06 },
        { 5.0 / 3.0, 1.0 / 3.0, 0.0, 1.08 },
        { 2.0, 0.0, 0.0, 1.12 },
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(RoomSwitchTimeline::outerOpacity(c.v), c.outer, 1e-12) << c.v;
        EXPECT_NEAR(RoomSwitchTimeline::innerOpacity(c.v), c.inner, 1e-12) << c.v;
        EXPECT_NEAR(RoomSwitchTimeline::innerScale(c.v, false), c.scale, 1e-12) << c.v;
        EXPECT_DOUBLE_EQ(RoomSwitchTimeline::innerScale(c.v, true), 1.0);
    }
}

} // namespace
} // namespace motion
