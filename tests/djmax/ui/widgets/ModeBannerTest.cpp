/*
 * Steps the banner's slide between modes on a clock the test controls, then checks the picture,
 * opacity and placement of a loaded banner in both themes. The slide is checked at points between
 * and after its phases, so the run() calls add up and their order matters.
 */
#include "djmax/ui/widgets/ModeBannerMotion.h"

#include "DjmaxScene.h"
#include "ui/design/harness/ClockedQml.h"

namespace djmax::ui {
namespace {

using namespace testing;

class ModeBannerMotions : public ClockedQml { };

TEST_F(ModeBannerMotions, SlideTowardTheNewMode)
{
    auto motion
        = fromQml<ModeBannerMotion>("import Scorvane.Djmax.Widgets\nModeBannerMotion { mode: 5; imageWidth: 200 }");
    ASSERT_TRUE(motion);
    // The first mode appears without a slide, so nothing is leaving.
    EXPECT_EQ(motion->leavingMode(), 0);
    motion->setMode(8);
    EXPECT_EQ(motion->leavingMode(), 5);
    // A quarter of the width, 200 / 4 = 50, on the right since 8 is above 5. The old title leaves
    // to the left by a fifth, 200 / 5 = 40.
    EXPECT_EQ(motion->enterX(), 50);
    EXPECT_EQ(motion->enterOpacity(), 0);
    run(60);
    // The new title is still invisible at 60; its fade starts later than the exit.
    EXPECT_EQ(motion->enterOpacity(), 0);
    run(180);
    EXPECT_EQ(motion->exitX(), -40);
    EXPECT_EQ(motion->exitOpacity(), 0);
    // At 240 in total the exit is over and the old mode is dropped, while the entry needs until
    // 340 at most.
    EXPECT_EQ(motion->leavingMode(), 0);
    run(100);
    EXPECT_EQ(motion->enterX(), 0);
    EXPECT_EQ(motion->enterOpacity(), 1);

    motion->setMode(5);
    // From 8 down to 5 the directions are mirrored.
    EXPECT_EQ(motion->enterX(), -50);
    run(40);
    EXPECT_GT(motion->exitX(), 0);

    // Switched on in mid-slide, it ends the running slide at once, and later changes of mode jump
    // straight to the end.
    motion->setReduced(true);
    EXPECT_EQ(motion->leavingMode(), 0);
    motion->setMode(6);
    EXPECT_EQ(motion->enterX(), 0);
    EXPECT_EQ(motion->enterOpacity(), 1);
    EXPECT_EQ(motion->leavingMode(), 0);
}

class ModeBanners : public ::testing::TestWithParam<Shade> { };

TEST_P(ModeBanners, ShowTheModesTitleFaintly)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadDjmaxWidget(scene, "Item { ModeBanner { objectName: 'banner'; mode: 7; anchors.fill: parent } }",
        sceneTheme(GetParam()), { 300, 120 }));
    const bool dark = GetParam() == Shade::Dark;
    EXPECT_DOUBLE_EQ(itemNamed(scene, "banner")->opacity(), dark ? 0.3 : 0.4);
    const QString source = propertyOf(scene, "bannerImage", "source").toUrl().fileName();
    // Mode 7 has no title of its own and falls back to the 4B picture.
    EXPECT_EQ(source, dark ? QStringLiteral("mode_title_4b.png") : QStringLiteral("mode_title_4b_light.png"));
    const QRectF image = bounds(scene, "bannerImage");
    EXPECT_EQ(image.height(), 92);
    EXPECT_EQ(image.bottom(), 120);
    EXPECT_EQ(image.right(), 300);
}

INSTANTIATE_TEST_SUITE_P(Themes, ModeBanners, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace djmax::ui
