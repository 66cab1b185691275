/*
 * Checks the numbers and choices behind page layout: the motion between two routes, the paddings
 * around content, and the order of sections. The transition table covers depth, the special detail
 * transitions and the two cases that switch motion off. The padding tests build layouts with
 * windowLayout and pass them on, so they depend on its choice of navigation placement as well as
 * on the padding functions.
 */
#include "djmax/ui/chrome/PageGeometry.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

// expected holds the motion, whether it goes forward, and a depth that follows the destination
// alone: home 0, steam 1, steam-detail 2, detail 3.
struct TransitionCase {
    const char* name;
    const char* from;
    const char* to;
    const char* detailTransition;
    bool reduced;
    bool backGesture;
    PageTransition expected;
};

class PageTransitionCases : public testing::TestWithParam<TransitionCase> { };

TEST_P(PageTransitionCases, PicksTheMotionByDepth)
{
    const TransitionCase& c = GetParam();
    EXPECT_EQ(pageTransition(c.from, c.to, c.detailTransition, c.reduced, c.backGesture), c.expected);
}

// Forward needs a strictly greater depth, so stats to growth, both at 1, counts as going back.
// Card and jacket crossfade in or out of detail, while "none" falls back to scaling. Reduced
// motion and the back gesture override all of this, and the forward flag is then false even from
// home to steam.
INSTANTIATE_TEST_SUITE_P(Routes, PageTransitionCases,
    testing::Values(
        TransitionCase { "HomeToSteam", "home", "steam", "none", false, false, { PageMotion::SCALE, true, 1 } },
        TransitionCase {
            "SteamToDetail", "steam", "steam-detail", "none", false, false, { PageMotion::SCALE, true, 2 } },
        TransitionCase { "PassesBack", "steam-passes", "steam", "none", false, false, { PageMotion::SCALE, false, 1 } },
        TransitionCase {
            "EqualDepthsGoBack", "stats", "growth", "none", false, false, { PageMotion::SCALE, false, 1 } },
        TransitionCase {
            "CardIntoDetail", "home", "detail", "card", false, false, { PageMotion::CROSSFADE, false, 3 } },
        TransitionCase {
            "JacketOutOfDetail", "detail", "home", "jacket", false, false, { PageMotion::CROSSFADE, false, 0 } },
        TransitionCase { "PlainDetail", "home", "detail", "none", false, false, { PageMotion::SCALE, true, 3 } },
        TransitionCase { "Reduced", "home", "steam", "none", true, false, { PageMotion::NONE, false, 1 } },
        TransitionCase { "BackGesture", "detail", "home", "card", false, true, { PageMotion::NONE, false, 0 } }),
    [](const testing::TestParamInfo<TransitionCase>& param) { return std::string(param.param.name); });

TEST(PageGeometryTest, PaddingCentresTheContentAndKeepsTheRailFree)
{
    const WindowLayout rail = windowLayout(1000, 400);
    ASSERT_EQ(rail.nav, NavPlacement::RAIL);
    // The paddings differ by 226 - 134 = 92, the room kept for the rail on the second side. The
    // content is left with 1000 - 134 - 226 = 640.
    EXPECT_EQ(pagePadding(rail, pageWidth(rail, false)), (PagePadding { 134, 226 }));
    const WindowLayout phone = windowLayout(360, 800);
    EXPECT_EQ(pagePadding(phone, pageWidth(phone, false)), (PagePadding { 16, 16 }));
    const WindowLayout wide = windowLayout(1400, 900);
    // With true the narrower pane is measured, with false the other one: 420 + 979 leaves 1 of the
    // 1400 over.
    EXPECT_FLOAT_EQ(pageWidth(wide, true), 420);
    EXPECT_FLOAT_EQ(pageWidth(wide, false), 979);
    EXPECT_EQ(pagePadding(wide, pageWidth(wide, true)), (PagePadding { 16, 16 }));
}

TEST(PageGeometryTest, ListAndButtonPaddingsClearTheChrome)
{
    const WindowLayout bottom = windowLayout(400, 800);
    const WindowLayout side = windowLayout(1000, 400);
    SearchDockState dock;
    // The plain padding is 80, and "stats" gets no more even with bottom navigation. On home the
    // bottom bar adds 78 (158), and section 0 adds 72 for its search dock (230). Beside a rail the
    // bar's share drops out and the dock adds 70 (150).
    EXPECT_FLOAT_EQ(listBottomPadding("stats", -1, bottom, dock), 80);
    EXPECT_FLOAT_EQ(listBottomPadding("home", 3, bottom, dock), 158);
    EXPECT_FLOAT_EQ(listBottomPadding("home", 0, bottom, dock), 230);
    EXPECT_FLOAT_EQ(listBottomPadding("home", 3, side, dock), 80);
    EXPECT_FLOAT_EQ(listBottomPadding("home", 0, side, dock), 150);
    // Recent searches add 4 in either placement: 230 becomes 234 and 150 becomes 154.
    dock.recentShown = true;
    EXPECT_FLOAT_EQ(listBottomPadding("home", 0, bottom, dock), 234);
    EXPECT_FLOAT_EQ(listBottomPadding("home", 0, side, dock), 154);
    // The keyboard replaces the sum for navigation and dock: the measured bar height of 70 plus 24
    // gives 94, although recentShown is still set from above.
    dock.keyboardUp = true;
    dock.barHeight = 70;
    EXPECT_FLOAT_EQ(listBottomPadding("home", 0, bottom, dock), 94);

    // The same shares on a base of 16: 16 + 78 for the bottom bar is 94, and 72 more for the dock
    // is 166. With a rail the dock alone gives 16 + 70 = 86.
    EXPECT_FLOAT_EQ(backToTopBottomPadding("home", 0, bottom), 166);
    EXPECT_FLOAT_EQ(backToTopBottomPadding("home", 1, bottom), 94);
    EXPECT_FLOAT_EQ(backToTopBottomPadding("home", 0, side), 86);
    EXPECT_FLOAT_EQ(backToTopBottomPadding("home", 2, side), 16);
    EXPECT_FLOAT_EQ(backToTopBottomPadding("stats", 0, bottom), 16);
}

TEST(PageGeometryTest, SectionsSlideByTabBarOrder)
{
    EXPECT_TRUE(sectionForward(3, 0));
    EXPECT_FALSE(sectionForward(2, 3));
    EXPECT_EQ(pageDepth("help-detail"), 2);
    // A route without a page of its own still has depth 1, so moving to it from home counts as
    // going deeper.
    EXPECT_EQ(pageDepth("card"), 1);
}

} // namespace
} // namespace djmax::ui
