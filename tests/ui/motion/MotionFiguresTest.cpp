#include "ui/motion/AuroraLook.h"
#include "ui/motion/FlowBrush.h"
#include "ui/motion/SlidingTabsLayout.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace motion {
namespace {

struct Hsv {
    double hue = 0;
    double saturation = 0;
    double value = 0;
};

/// The hue in degrees, saturation and value of a colour's 8-bit channels.
Hsv hsvOf(Color color)
{
    const double r = color.red() / 255.0;
    const double g = color.green() / 255.0;
    const double b = color.blue() / 255.0;
    const double high = std::max({ r, g, b });
    const double spread = high - std::min({ r, g, b });
    double hue = 0;
    if (spread > 0) {
        if (high == r) {
            hue = 60 * std::fmod((g - b) / spread + 6, 6);
        } else if (high == g) {
            hue = 60 * ((b - r) / spread + 2);
        } else {
            hue = 60 * ((r - g) / spread + 4);
        }
    }
    return { hue, high > 0 ? spread / high : 0, high };
}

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
    const Hsv dark = hsvOf(AuroraLook::color(0, 0, 1, true));
    const Hsv light = hsvOf(AuroraLook::color(0, 0, 1, false));
    EXPECT_NEAR(dark.hue, 220, 1);
    EXPECT_NEAR(dark.saturation, 0.85, 0.01);
    EXPECT_NEAR(dark.value, 0.95, 0.01);
    EXPECT_NEAR(light.saturation, 0.55, 0.01);
    EXPECT_NEAR(light.value, 1.0, 0.01);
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

} // namespace
} // namespace motion
