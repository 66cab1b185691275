#include "djmax/ui/design/AuroraLook.h"
#include "djmax/ui/design/FlowBrush.h"
#include "djmax/ui/design/ModeImages.h"
#include "djmax/ui/design/SlidingTabsLayout.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <QColor>

#include <vector>

namespace djmax::ui {
namespace {

TEST(FlowBrush, SlidesOnePeriodAsThePhaseRuns)
{
    const std::vector<Color> colors { Color::rgb(0xFF0000), Color::rgb(0x00FF00) };
    const FlowBrush start = FlowBrush::make(colors, 220, 0);
    EXPECT_EQ(start.startX, 0);
    EXPECT_EQ(start.endX, 220);
    EXPECT_DOUBLE_EQ(start.endY, 0.27 * 220);
    // The first colour closes the cycle, so the repetition has no seam.
    EXPECT_EQ(start.colors, (std::vector<Color> { colors[0], colors[1], colors[0] }));

    // Phase 1 shifts the gradient by exactly one period: the same picture as phase 0.
    const FlowBrush end = FlowBrush::make(colors, 220, 1);
    EXPECT_DOUBLE_EQ(end.startX, start.startX - 220);
    EXPECT_DOUBLE_EQ(end.endX, start.endX - 220);
    EXPECT_DOUBLE_EQ((end.endY - end.startY) / (end.endX - end.startX), 0.27);
    EXPECT_THROW((void)FlowBrush::make({}, 220, 0), core::InvalidArgument);
}

TEST(AuroraLook, StartsBlueAndRunsDownTheWheel)
{
    EXPECT_DOUBLE_EQ(AuroraLook::hue(0, 0), 220);
    EXPECT_DOUBLE_EQ(AuroraLook::hue(0, -38), 182);
    EXPECT_DOUBLE_EQ(AuroraLook::hue(0, -76), 144);
    EXPECT_DOUBLE_EQ(AuroraLook::hue(0.25, 0), 130);
    EXPECT_DOUBLE_EQ(AuroraLook::hue(0.75, 0), 310);
    EXPECT_NEAR(AuroraLook::hue(0.9, -76), 180, 1e-9);
}

TEST(AuroraLook, IsStrongerAndMoreSaturatedWhenDark)
{
    EXPECT_DOUBLE_EQ(AuroraLook::strength(1, true), 0.55);
    EXPECT_DOUBLE_EQ(AuroraLook::strength(1, false), 0.38);
    const QColor dark = QColor::fromRgba(AuroraLook::color(0, 0, 1, true).argb);
    const QColor light = QColor::fromRgba(AuroraLook::color(0, 0, 1, false).argb);
    EXPECT_NEAR(dark.hsvHue(), 220, 1);
    EXPECT_NEAR(dark.hsvSaturationF(), 0.85, 0.01);
    EXPECT_NEAR(dark.valueF(), 0.95, 0.01);
    EXPECT_NEAR(light.hsvSaturationF(), 0.55, 0.01);
    EXPECT_NEAR(light.valueF(), 1.0, 0.01);
    EXPECT_EQ(AuroraLook::color(0, 0, 1.7, true).alpha(), 255);
    EXPECT_EQ(AuroraLook::color(0, 0, -1, true).alpha(), 0);
}

TEST(SlidingTabsLayout, SharesTheWidthAndFollowsTheIndicator)
{
    EXPECT_DOUBLE_EQ(SlidingTabsLayout::segmentWidth(314, 3), 100);
    EXPECT_DOUBLE_EQ(SlidingTabsLayout::segmentWidth(314, 0), 314);
    EXPECT_DOUBLE_EQ(SlidingTabsLayout::indicatorX(100, 1.5), 161);
    EXPECT_DOUBLE_EQ(SlidingTabsLayout::coverage(1, 1), 1);
    EXPECT_DOUBLE_EQ(SlidingTabsLayout::coverage(1.25, 1), 0.75);
    EXPECT_DOUBLE_EQ(SlidingTabsLayout::coverage(0, 2), 0);
    EXPECT_DOUBLE_EQ(SlidingTabsLayout::height(true), 58);
    EXPECT_DOUBLE_EQ(SlidingTabsLayout::height(false), 46);
}

TEST(ModeImages, PicksPicturesAndSlides)
{
    EXPECT_EQ(ModeImages::chip(8), "mode_bg_8b");
    EXPECT_EQ(ModeImages::chip(7), "mode_bg_4b");
    EXPECT_EQ(ModeImages::title(5, true), "mode_title_5b");
    EXPECT_EQ(ModeImages::title(5, false), "mode_title_5b_light");
    EXPECT_EQ(ModeImages::title(3, false), "mode_title_4b_light");
    EXPECT_EQ(ModeImages::enterFrom(true, 203), 50);
    EXPECT_EQ(ModeImages::enterFrom(false, 203), -50);
    EXPECT_EQ(ModeImages::exitTo(true, 203), -40);
    EXPECT_EQ(ModeImages::exitTo(false, 203), 40);
}

} // namespace
} // namespace djmax::ui
