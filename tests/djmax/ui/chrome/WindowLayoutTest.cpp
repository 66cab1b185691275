#include "djmax/ui/chrome/WindowLayout.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

struct LayoutCase {
    const char* name;
    float width;
    float height;
    WindowInsets insets;
    bool twoPane;
    NavPlacement nav;
    float listPaneWidth;
    bool stripRight;
    float stripWidth;
};

class WindowLayoutCases : public testing::TestWithParam<LayoutCase> { };

TEST_P(WindowLayoutCases, ArrangesTheWindow)
{
    const LayoutCase& c = GetParam();
    const WindowLayout layout = windowLayout(c.width, c.height, c.insets);
    EXPECT_EQ(layout.twoPane, c.twoPane);
    EXPECT_EQ(layout.nav, c.nav);
    EXPECT_FLOAT_EQ(layout.listPaneWidth, c.listPaneWidth);
    EXPECT_EQ(layout.stripRight, c.stripRight);
    EXPECT_FLOAT_EQ(layout.stripWidth, c.stripWidth);
    EXPECT_FLOAT_EQ(layout.railWidth(), c.nav == NavPlacement::RAIL ? 92.0F : 0.0F);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLayoutCases,
    testing::Values(LayoutCase { "NoSizeYet", 0, 0, {}, false, NavPlacement::BOTTOM, 0, true, 0 },
        LayoutCase { "Phone", 400, 800, {}, false, NavPlacement::BOTTOM, 0, true, 0 },
        LayoutCase { "ExactlyTwoPane", 840, 480, {}, true, NavPlacement::BOTTOM, 340, true, 0 },
        LayoutCase { "JustUnderTwoPaneWidth", 839, 480, {}, false, NavPlacement::BOTTOM, 0, true, 0 },
        LayoutCase { "Wide1000", 1000, 700, {}, true, NavPlacement::BOTTOM, 400, true, 0 },
        LayoutCase { "Wide1200", 1200, 800, {}, true, NavPlacement::BOTTOM, 420, true, 0 },
        LayoutCase { "Wide1400", 1400, 900, {}, true, NavPlacement::BOTTOM, 420, true, 0 },
        // Low and wide: a rail, and two panes only from 480 dp up.
        LayoutCase { "RailLandscape", 1000, 479, {}, false, NavPlacement::RAIL, 0, true, 0 },
        LayoutCase { "RailAtItsLowest", 600, 288, {}, false, NavPlacement::RAIL, 0, true, 0 },
        LayoutCase { "TooLowForRail", 600, 287, {}, false, NavPlacement::BOTTOM, 0, true, 0 },
        LayoutCase { "TooNarrowForRail", 599, 400, {}, false, NavPlacement::BOTTOM, 0, true, 0 },
        LayoutCase { "ExactlyFourEightyHasNoRail", 700, 480, {}, false, NavPlacement::BOTTOM, 0, true, 0 },
        LayoutCase { "BothSideInsetsGiveRail", 800, 400, { 47, 0, 47, 0 }, false, NavPlacement::RAIL, 0, true, 0 },
        LayoutCase { "StripOnTheRight", 700, 400, { 0, 0, 64, 0 }, false, NavPlacement::STRIP, 0, true, 64 },
        LayoutCase { "StripOnTheLeft", 700, 400, { 64, 0, 0, 0 }, false, NavPlacement::STRIP, 0, false, 64 },
        LayoutCase { "StripNeedsHeightRailInstead", 700, 399, { 0, 0, 64, 0 }, false, NavPlacement::RAIL, 0, true, 0 },
        LayoutCase { "StripNeedsNoTopInset", 700, 500, { 0, 1, 64, 0 }, false, NavPlacement::BOTTOM, 0, true, 0 },
        LayoutCase { "StripMayBeTwoPane", 1000, 600, { 0, 0, 64, 0 }, true, NavPlacement::STRIP, 374.4F, true, 64 }),
    [](const testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

TEST(WindowLayoutTest, UsableSizeLeavesTheInsetsOut)
{
    const WindowLayout layout = windowLayout(100, 100, { 60, 10, 60, 200 });
    EXPECT_FLOAT_EQ(layout.width, 0);
    EXPECT_FLOAT_EQ(layout.height, 0);
}

TEST(WindowLayoutTest, TextFormNamesEveryField)
{
    EXPECT_EQ(windowLayout(1200, 800).toString(),
        "WindowLayout(width=1200.0.dp, height=800.0.dp, twoPane=true, nav=BOTTOM, stripRight=true, "
        "stripWidth=0.0.dp, listPaneWidth=420.0.dp)");
    EXPECT_EQ(windowLayout(0, 0), WindowLayout {});
    EXPECT_NE(windowLayout(1200, 800).hash(), windowLayout(1000, 800).hash());
}

} // namespace
} // namespace djmax::ui
