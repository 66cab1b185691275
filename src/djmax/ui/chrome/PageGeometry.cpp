/*
 * Pure functions that turn a route, a tab and the window layout into page order, motion and
 * spacing. pageDepth ranks the routes, and pageTransition compares two of those ranks to choose
 * direction and stacking. pageWidth gives the kind of width that pagePadding takes, and the bottom
 * distances depend on whether the navigation sits at the bottom. Nothing is stored between calls.
 */
#include "djmax/ui/chrome/PageGeometry.h"

#include "djmax/ui/chrome/TabBarGesture.h"

#include <algorithm>
#include <array>

namespace djmax::ui {

namespace {

constexpr float kLeastSidePadding = 16;
constexpr float kDividerWidth = 1;

} // namespace

std::int32_t pageDepth(std::string_view route)
{
    if (route == "home") {
        return 0;
    }
    if (route == "steam-detail" || route == "steam-passes" || route == "help-detail") {
        return 2;
    }
    if (route == "detail") {
        return 3;
    }
    return 1;
}

PageTransition pageTransition(std::string_view initial, std::string_view target, std::string_view detailTransition,
    bool reduced, bool backGestureActive)
{
    PageTransition transition;
    // Set before the early returns, so an unanimated or crossfading page still stacks by depth.
    transition.zOrder = pageDepth(target);
    if (reduced || backGestureActive) {
        return transition;
    }
    if ((initial == "detail" || target == "detail") && detailTransition != "none") {
        transition.motion = PageMotion::CROSSFADE;
        return transition;
    }
    transition.motion = PageMotion::SCALE;
    // Equal depths count as going back.
    transition.forward = pageDepth(initial) < pageDepth(target);
    return transition;
}

bool sectionForward(std::int32_t fromTab, std::int32_t toTab)
{
    // A tab missing from TAB_ORDER gets -1 and so counts as standing before the first one; two
    // such tabs, or the same tab twice, give false.
    const auto indexOf = [](std::int32_t tab) {
        const auto found = std::find(TAB_ORDER.begin(), TAB_ORDER.end(), tab);
        return found == TAB_ORDER.end() ? -1 : static_cast<int>(found - TAB_ORDER.begin());
    };
    return indexOf(fromTab) < indexOf(toTab);
}

float pageWidth(const WindowLayout& layout, bool inListPane)
{
    if (inListPane) {
        return layout.listPaneWidth;
    }
    return layout.twoPane ? layout.width - layout.listPaneWidth - kDividerWidth : layout.width;
}

PagePadding pagePadding(const WindowLayout& layout, float width)
{
    PagePadding padding;
    // With width 1000, a rail of 80 and a 640 maximum, side is (1000 - 80 - 640) / 2 = 140 and end
    // is 220, which leaves 640 for content. At width 400 without a rail the half is -120, so 16
    // applies.
    padding.side = std::max(kLeastSidePadding, (width - layout.railWidth() - CONTENT_MAX_WIDTH) / 2);
    padding.end = padding.side + layout.railWidth();
    return padding;
}

float listBottomPadding(
    std::string_view route, std::int32_t section, const WindowLayout& layout, const SearchDockState& dock)
{
    if (route != "home") {
        return 80;
    }
    if (layout.nav == NavPlacement::BOTTOM) {
        if (section != 0) {
            return 158;
        }
        if (dock.keyboardUp) {
            // A barHeight below 56 counts as 56, so the result is at least 80; a bar of 90 gives
            // 114. recentShown has no effect here.
            return std::max(dock.barHeight, 56.0F) + 24;
        }
        return dock.recentShown ? 234 : 230;
    }
    if (section != 0) {
        return 80;
    }
    return dock.recentShown ? 154 : 150;
}

float backToTopBottomPadding(std::string_view route, std::int32_t tab, const WindowLayout& layout)
{
    if (route != "home") {
        return 16;
    }
    if (layout.nav == NavPlacement::BOTTOM) {
        // Against the return below, the bottom bar adds 80 on tab 0 and 78 on the others, the same
        // steps as in listBottomPadding.
        return tab == 0 ? 166 : 94;
    }
    return tab == 0 ? 86 : 16;
}

float searchDockBottomPadding(const WindowLayout& layout)
{
    return layout.nav == NavPlacement::BOTTOM ? 92 : 12;
}

} // namespace djmax::ui
