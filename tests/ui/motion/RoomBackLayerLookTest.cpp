/*
 * Checks the pure function that turns one moment of a back gesture into the drawing values of one
 * page layer, with expected numbers worked out for a page of 400 × 800. One helper builds the
 * input and the tests change single fields of it, so a failing value points at one rule. The cases
 * follow the gesture in time: at rest, during the drag, then the run after release, where
 * commitProgress takes over. The last test covers the easing curve on its own.
 */
#include "ui/motion/RoomBackLayerLook.h"

#include "ui/motion/BackMotionTokens.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

using Input = RoomBackLayerLook::Input;

// Fields not set here keep Input's defaults, so a test states only what it varies. The leaving and
// the revealed page share one gesture and differ only in the leaving flag.
Input during(bool leaving, double progress)
{
    Input input;
    input.active = true;
    input.leaving = leaving;
    input.progress = progress;
    input.width = 400;
    input.height = 800;
    return input;
}

TEST(RoomBackLayerLookAtRest, IdleOrReducedPagesAreDrawnAsThey)
{
    for (const bool reduced : { false, true }) {
        // Progress 0.7 stays set in both passes, so the neutral look must come from the active and
        // reduced flags and not from a gesture at zero.
        Input input = during(false, 0.7);
        input.active = reduced; // idle, or mid-gesture with reduced motion
        input.reduced = reduced;
        const RoomBackLayerLook look = RoomBackLayerLook::of(input);
        EXPECT_FALSE(look.transformed);
        EXPECT_FALSE(look.fillBackground);
        EXPECT_DOUBLE_EQ(look.scrimOpacity, 0.0);
        EXPECT_DOUBLE_EQ(look.scale, 1.0);
        EXPECT_DOUBLE_EQ(look.opacity, 1.0);
    }
    Input empty = during(true, 0.5);
    empty.height = 0;
    EXPECT_FALSE(RoomBackLayerLook::of(empty).transformed) << "a layer without area is left alone";
}

TEST(RoomBackLayerLookDuringTheDrag, TheLeavingPageShrinksIntoARoundedCard)
{
    const RoomBackLayerLook full = RoomBackLayerLook::of(during(true, 1.0));
    EXPECT_TRUE(full.transformed);
    EXPECT_FALSE(full.fillBackground) << "the leaving page gets no fill and no scrim";
    EXPECT_DOUBLE_EQ(full.scrimOpacity, 0.0);
    EXPECT_NEAR(full.scale, 0.9, 1e-12);
    EXPECT_NEAR(full.cornerRadius, 28.0, 1e-12);
    // Its right side stays 8 dp × p from the layer's right side: 400 × 0.9 centred, shifted 12.
    EXPECT_NEAR(full.translateX, 0.05 * 400 - 8, 1e-12);
    // Scaling is about the centre: the right side lands at 200 + 180 = 380, and the shift of 12
    // takes it to 392, which is 8 short of 400.
    EXPECT_NEAR(200 + 400 * 0.9 / 2 + full.translateX, 400 - 8, 1e-9);

    Input rightEdge = during(true, 1.0);
    // From the other edge the card keeps its centre, without the shift of 12.
    rightEdge.edge = 1;
    EXPECT_DOUBLE_EQ(RoomBackLayerLook::of(rightEdge).translateX, 0.0);

    const double eased = BackMotionTokens::progressEasing.transform(0.125);
    const double cornerAtEighth = RoomBackLayerLook::of(during(true, 0.125)).cornerRadius;
    // The radius grows eight times as fast as the eased progress and is capped at 28, so it is
    // full once the eased value reaches 1/8.
    EXPECT_NEAR(cornerAtEighth, 28.0 * std::min(8 * eased, 1.0), 1e-12);
    EXPECT_LT(eased, 1.0);
}

TEST(RoomBackLayerLookDuringTheDrag, TheRevealedPageWaitsLeftUnderTheScrim)
{
    for (const bool dark : { true, false }) {
        Input input = during(false, 0.5);
        input.dark = dark;
        const RoomBackLayerLook look = RoomBackLayerLook::of(input);
        EXPECT_TRUE(look.fillBackground);
        EXPECT_DOUBLE_EQ(look.scrimOpacity, dark ? 0.8 : 0.2);
        EXPECT_DOUBLE_EQ(look.translateX, -96.0);
        EXPECT_DOUBLE_EQ(look.opacity, 1.0);
    }
}

TEST(RoomBackLayerLookDuringTheDrag, TheVerticalDragEasesToItsReach)
{
    // s = 0.9 on a page 800 high: the reach is 800 × 0.1 / 2 − 8 = 32.
    const struct {
        double drag;
        // A drag of 400, half the height, gives the full 32, and 1000 goes no further. 200 is half
        // of that: 1 − (1 − 0.5)² = 0.75, so y is 24. Negative drags mirror this.
        double y;
    } cases[] = { { 400, 32 }, { 1000, 32 }, { -400, -32 }, { 200, 32 * 0.75 }, { 0, 0 } };
    for (const auto& c : cases) {
        Input input = during(true, 1.0);
        input.verticalDrag = c.drag;
        EXPECT_NEAR(RoomBackLayerLook::of(input).translateY, c.y, 1e-9) << c.drag;
    }
}

TEST(RoomBackLayerLookWhenPerformed, TheCardFadesOutInTheFirstFifthAndSlidesAway)
{
    Input input = during(true, 1.0);
    input.commitProgress = 0.2;
    EXPECT_DOUBLE_EQ(RoomBackLayerLook::of(input).opacity, 0.0) << "gone from 90 of 450 ms";
    input.commitProgress = 0.1;
    EXPECT_NEAR(RoomBackLayerLook::of(input).opacity, 0.5, 1e-12);

    input.commitProgress = 1.0;
    const RoomBackLayerLook end = RoomBackLayerLook::of(input);
    EXPECT_NEAR(end.scale, 1.0, 1e-12);
    // The card's left side starts at 20 + 12 = 32. Back at full scale it lies at the shift itself,
    // 12 + 96 + 20 = 128, so it has travelled exactly 96.
    EXPECT_NEAR(end.translateX, 12 + 96 + 0.05 * 400, 1e-9);
    EXPECT_NEAR(end.cornerRadius, 0.0, 1e-12);

    Input revealed = during(false, 1.0);
    revealed.commitProgress = 1.0;
    // The revealed page must end at its resting look, or it would jump when the gesture is
    // cleared.
    const RoomBackLayerLook settled = RoomBackLayerLook::of(revealed);
    EXPECT_NEAR(settled.translateX, 0.0, 1e-12);
    EXPECT_NEAR(settled.scrimOpacity, 0.0, 1e-12);
}

TEST(BackMotionTokensEasing, TheCommitPathPassesItsJoint)
{
    EXPECT_DOUBLE_EQ(BackMotionTokens::commitEasing(0.0), 0.0);
    EXPECT_DOUBLE_EQ(BackMotionTokens::commitEasing(1.0), 1.0);
    EXPECT_NEAR(BackMotionTokens::commitEasing(0.166666), 0.4, 1e-6);
    EXPECT_LT(BackMotionTokens::commitEasing(0.1), 0.4);
    EXPECT_GT(BackMotionTokens::commitEasing(0.5), 0.95);
    double previous = 0;
    for (int i = 1; i <= 100; ++i) {
        const double value = BackMotionTokens::commitEasing(i / 100.0);
        // Steps of 0.01 cross the joint between 0.16 and 0.17, so a dip there would show. The
        // 1e-12 only allows for rounding.
        EXPECT_GE(value, previous - 1e-12) << i;
        previous = value;
    }
}

} // namespace
} // namespace motion
