/*
 * Drives count-up figures, a looping phase and a fading glow through set stretches of time and
 * checks what each shows at chosen moments. The first five tests make the object from a line of
 * QML, change it through its C++ setters and call `run` between checks, so the expected numbers
 * depend on the sum of all the runs so far. The parameterized test renders the glow inside a scene
 * instead and judges it by pixels, once for each theme.
 */
#include "ui/design/AuroraPaint.h"
#include "ui/design/CountUp.h"
#include "ui/design/FlowPhase.h"

#include "ui/design/harness/ClockedQml.h"
#include "ui/design/harness/WidgetScene.h"

namespace design {
namespace {

using namespace testing;

class AnimatedFigures : public ClockedQml { };

TEST_F(AnimatedFigures, CountUpCountsOnlyTheFirstTimeAKeyIsShown)
{
    // What has been shown is remembered by `keys` and `key` together, outside the object: a second
    // object with key 5 starts at its target, while key 6 starts at 0. The other count-up test
    // uses a different `keys` name, so neither depends on what the other has shown.
    auto first = fromQml<CountUp>("CountUp { keys: 'count-test'; key: 5; target: 1234.567 }");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value(), 0);
    // Halfway through, only bounds are checked, so the easing curve may change without breaking
    // the test; by 900 ms in all the count must have ended.
    run(450);
    EXPECT_GT(first->value(), 0);
    EXPECT_LT(first->value(), 1234.567);
    run(450);
    // At rest the figure is the exact target, not its float rounding.
    EXPECT_EQ(first->value(), 1234.567);

    // A later change of the same figure jumps.
    first->setTarget(99.5);
    EXPECT_EQ(first->value(), 99.5);

    auto again = fromQml<CountUp>("CountUp { keys: 'count-test'; key: 5; target: 42 }");
    EXPECT_EQ(again->value(), 42);
    auto other = fromQml<CountUp>("CountUp { keys: 'count-test'; key: 6; target: 42 }");
    EXPECT_EQ(other->value(), 0);
}

TEST_F(AnimatedFigures, CountUpUnderReducedMotionShowsAtOnceButRemembersTheKey)
{
    // Even without a count the key must be marked as shown. Otherwise the later object, which has
    // motion allowed, would start from 0 instead of 11.
    auto reduced = fromQml<CountUp>("CountUp { keys: 'count-reduced'; key: 8; target: 10; reduced: true }");
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->value(), 10);
    auto later = fromQml<CountUp>("CountUp { keys: 'count-reduced'; key: 8; target: 11 }");
    EXPECT_EQ(later->value(), 11);
}

TEST_F(AnimatedFigures, FlowPhaseRunsOnlyWhileRunningAndKeepsItsPlace)
{
    auto phase = fromQml<FlowPhase>("FlowPhase { cycleMs: 8000 }");
    ASSERT_TRUE(phase);
    // Time that passes before the phase is set running must not count.
    run(500);
    EXPECT_EQ(phase->phase(), 0);
    phase->setRunning(true);
    // Of these 1010 ms, 1000 show up in the phase: 1000 / 8000 = 0.125. The resumed run of 6010 ms
    // likewise adds 6000 / 8000 = 0.75, which gives 0.875 and shows that the pause added nothing.
    run(1010);
    EXPECT_NEAR(phase->phase(), 1000.0 / 8000, 1e-9);
    phase->setRunning(false);
    run(1000);
    EXPECT_NEAR(phase->phase(), 0.125, 1e-9);
    phase->setRunning(true);
    run(6010);
    EXPECT_NEAR(phase->phase(), 0.875, 1e-9);
    // Wraps past 1.
    run(2000);
    EXPECT_NEAR(phase->phase(), 0.125, 1e-9);
}

TEST_F(AnimatedFigures, AuroraFadesInAndOutAndDriftsMeanwhile)
{
    auto aurora = fromQml<AuroraPaint>("AuroraPaint { width: 300; height: 200 }");
    ASSERT_TRUE(aurora);
    aurora->setActive(true);
    run(150);
    EXPECT_GT(aurora->intensity(), 0);
    EXPECT_LT(aurora->intensity(), 1);
    run(160);
    EXPECT_EQ(aurora->intensity(), 1);
    EXPECT_TRUE(aurora->drifting());
    const qreal drifted = aurora->phase();
    EXPECT_GT(drifted, 0);

    aurora->setActive(false);
    // Fading out is slower than fading in: full intensity is reached within 310 ms, but after 650
    // ms some glow is still left, and it is gone by 710 ms. The drift has to last until that end,
    // or the glow would freeze while still visible.
    run(650);
    EXPECT_GT(aurora->intensity(), 0);
    EXPECT_TRUE(aurora->drifting());
    run(60);
    EXPECT_EQ(aurora->intensity(), 0);
    EXPECT_FALSE(aurora->drifting());
    const qreal stopped = aurora->phase();
    run(500);
    EXPECT_EQ(aurora->phase(), stopped);
}

TEST_F(AnimatedFigures, AuroraUnderReducedMotionStillFadesButStaysBlue)
{
    auto aurora = fromQml<AuroraPaint>("AuroraPaint { width: 300; height: 200; reduced: true }");
    ASSERT_TRUE(aurora);
    aurora->setActive(true);
    run(150);
    EXPECT_GT(aurora->intensity(), 0);
    EXPECT_LT(aurora->intensity(), 1);
    EXPECT_FALSE(aurora->drifting());
    run(200);
    EXPECT_EQ(aurora->intensity(), 1);
    EXPECT_EQ(aurora->phase(), 0);
}

TEST_F(AnimatedFigures, AuroraVanishesWhileTheAppIsHidden)
{
    auto aurora = fromQml<AuroraPaint>("AuroraPaint { width: 300; height: 200; active: true }");
    ASSERT_TRUE(aurora);
    run(400);
    // Intensity drops to 0 with no time run in between, so hiding skips the fade-out. `active`
    // stays set, which is why starting again is enough to fade back in.
    aurora->setStarted(false);
    EXPECT_EQ(aurora->intensity(), 0);
    EXPECT_FALSE(aurora->drifting());
    aurora->setStarted(true);
    run(310);
    EXPECT_EQ(aurora->intensity(), 1);
}

class AnimatedScenes : public ::testing::TestWithParam<Shade> { };

TEST_P(AnimatedScenes, AuroraPaintsTheTopOnlyWhileShown)
{
    // Declared before the scene, so it exists before any animation is created and is destroyed
    // after the scene.
    ManualAnimationDriver clock;
    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(scene, "Item { RefreshAurora { objectName: 'aurora'; anchors.fill: parent } }",
        sceneTheme(GetParam()), { 300, 200 }));
    const QRgb bg = qcolor(sceneTheme(GetParam()).palette.bg).rgb();
    EXPECT_EQ(scene.render().pixel(150, 5), bg);

    itemNamed(scene, "aurora")->setProperty("active", true);
    // 32 steps of 10 ms make 320 ms, just past the 310 ms in which the fade-in ends.
    for (int t = 0; t < 320; t += 10) {
        clock.advanceBy(10);
    }
    const QImage image = scene.render();
    EXPECT_NE(image.pixel(150, 5), bg);
    // Nothing hangs below the glows.
    EXPECT_EQ(image.pixel(150, 195), bg);
}

INSTANTIATE_TEST_SUITE_P(Themes, AnimatedScenes, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace design
