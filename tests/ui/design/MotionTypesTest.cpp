#include "ui/design/AnimatedPalette.h"
#include "ui/design/InfiniteMotion.h"
#include "ui/design/MotionColor.h"
#include "ui/design/MotionValue.h"
#include "ui/design/PressFeedback.h"
#include "ui/design/QtColor.h"
#include "ui/design/SeekableTransition.h"
#include "ui/motion/Contrast.h"

#include "ui/design/harness/ClockedQml.h"

#include <gtest/gtest.h>

namespace design {
namespace {

using testing::ClockedQml;

class MotionTypes : public ClockedQml { };

TEST_F(MotionTypes, MotionValueStartsAtItsFirstTargetThenTweens)
{
    auto value = fromQml<MotionValue>("MotionValue { target: 1; animation: Motion.tween(100, 0, Motion.Linear) }");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->value(), 1.0);
    EXPECT_FALSE(value->running());

    value->setTarget(0.0);
    EXPECT_TRUE(value->running());
    run(50);
    EXPECT_DOUBLE_EQ(value->value(), 0.5);
    run(50);
    EXPECT_EQ(value->value(), 0.0);
    EXPECT_FALSE(value->running());
}

TEST_F(MotionTypes, MotionValueSnapsUnderReducedMotion)
{
    auto value = fromQml<MotionValue>("MotionValue { target: 0; reduced: true }");
    ASSERT_TRUE(value);
    value->setTarget(8.0);
    EXPECT_EQ(value->value(), 8.0);
    EXPECT_FALSE(value->running());

    value->setReduced(false);
    value->animateTo(2.0, MotionPlan(motion::TweenPlan { 1000, 0, motion::Easing::linear() }));
    run(100);
    value->setReduced(true);
    EXPECT_EQ(value->value(), 2.0);
    EXPECT_FALSE(value->running());
}

TEST_F(MotionTypes, PressShrinksTo97PercentAndSpringsBack)
{
    PressFeedback press;
    press.setPressed(true);
    run(40);
    EXPECT_GT(press.scale(), 0.97);
    EXPECT_LT(press.scale(), 1.0);
    run(60);
    EXPECT_EQ(press.scale(), 0.97);

    press.setPressed(false);
    run(40);
    EXPECT_GT(press.scale(), 0.97);
    EXPECT_LT(press.scale(), 1.0);
    run(60);
    EXPECT_EQ(press.scale(), 1.0);
}

TEST_F(MotionTypes, PressNeverScalesUnderReducedMotion)
{
    PressFeedback press;
    press.setReduced(true);
    press.setPressed(true);
    run(100);
    EXPECT_EQ(press.scale(), 1.0);

    PressFeedback held;
    held.setPressed(true);
    run(40);
    ASSERT_LT(held.scale(), 1.0);
    held.setReduced(true);
    EXPECT_EQ(held.scale(), 1.0);
}

TEST_F(MotionTypes, PaletteCrossFadeFlipsTextMidwayAndLandsOnTheTarget)
{
    auto palette = fromQml<AnimatedPalette>("AnimatedPalette { target: Design.paletteFor(true, 'silver', '') }");
    ASSERT_TRUE(palette);
    const Palette dark = paletteFor(true, "silver", "");
    const Palette light = paletteFor(false, "silver", "");
    EXPECT_EQ(palette->value().palette(), dark);

    palette->setTarget(ThemePalette(light));
    bool sawWhite = false;
    bool sawBlack = false;
    for (int t = 10; t < 250; t += 10) {
        clock.advanceBy(10);
        const Palette frame = palette->value().palette();
        const bool darkPanel = motion::relativeLuminance(frame.panel) < 0.179f;
        if (frame.panel == light.panel && frame.bg == light.bg) {
            continue;
        }
        EXPECT_EQ(frame.text, darkPanel ? motion::kWhite : motion::kBlack) << t;
        EXPECT_EQ(frame.ink, darkPanel ? motion::kWhite : motion::kBlack) << t;
        sawWhite = sawWhite || darkPanel;
        sawBlack = sawBlack || !darkPanel;
    }
    EXPECT_TRUE(sawWhite);
    EXPECT_TRUE(sawBlack);
    clock.advanceBy(10);
    EXPECT_EQ(palette->value().palette(), light);
    EXPECT_FALSE(palette->running());
}

TEST_F(MotionTypes, PaletteChangesAtOnceUnderReducedMotion)
{
    AnimatedPalette palette;
    palette.setReduced(true);
    palette.setTarget(ThemePalette(paletteFor(false, "pink", "")));
    EXPECT_EQ(palette.value().palette(), paletteFor(false, "pink", ""));
    EXPECT_FALSE(palette.running());
}

TEST_F(MotionTypes, MotionColorBlendsThroughOklab)
{
    auto color
        = fromQml<MotionColor>("MotionColor { target: 'black'; animation: Motion.tween(100, 0, Motion.Linear) }");
    ASSERT_TRUE(color);
    color->setTarget(Qt::white);
    run(50);
    EXPECT_EQ(fromQColor(color->value()), motion::Color::rgb(0x636363));
    run(50);
    EXPECT_EQ(color->value(), QColor(Qt::white));
}

TEST_F(MotionTypes, InfiniteMotionRepeatsAndRestsWhenReduced)
{
    auto sweep = fromQml<InfiniteMotion>(
        "InfiniteMotion { from: -1; to: 2; animation: Motion.tween(1300, 0, Motion.Linear) }");
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->value(), -1.0);
    run(650, 50);
    EXPECT_DOUBLE_EQ(sweep->value(), 0.5);
    run(1300, 50);
    EXPECT_DOUBLE_EQ(sweep->value(), 0.5);

    sweep->setReduced(true);
    EXPECT_EQ(sweep->value(), -1.0);
    run(200, 50);
    EXPECT_EQ(sweep->value(), -1.0);
}

TEST_F(MotionTypes, SeekableTransitionAnimatesOnTheClockAndSnapsWhenReduced)
{
    SeekableTransition transition;
    transition.snapTo(QStringLiteral("detail"));
    transition.seekTo(0.5, QStringLiteral("home"));
    transition.animateTo(QStringLiteral("home"), MotionPlan(motion::TweenPlan { 100, 0, motion::Easing::linear() }));
    run(50);
    EXPECT_DOUBLE_EQ(transition.fraction(), 0.75);
    run(50);
    EXPECT_EQ(transition.currentState(), QStringLiteral("home"));
    EXPECT_FALSE(transition.running());

    transition.setReduced(true);
    transition.seekTo(0.3, QStringLiteral("detail"));
    transition.animateTo(QStringLiteral("detail"), MotionPlan(motion::TweenPlan { 100, 0, motion::Easing::linear() }));
    EXPECT_EQ(transition.currentState(), QStringLiteral("detail"));
    EXPECT_EQ(transition.fraction(), 0.0);
    EXPECT_FALSE(transition.running());
}

} // namespace
} // namespace design
