/*
 * Works out from the window's size and insets where the navigation goes and whether two panes fit.
 * The insets are taken off first, and the size thresholds apply to what is left. `toString` and
 * `hash` cover the same seven fields, so a field added to the layout needs a place in both.
 */
#include "djmax/ui/chrome/WindowLayout.h"

#include "core/record/TextForm.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace djmax::ui {

namespace {

// Below one dp counts as no inset at all (a portrait status bar is never that thin).
constexpr float kNoInset = 1;
// The list pane takes 40% of the width within these bounds: 1000 gives 400, 800 gives 320 and is
// raised to 340, 1200 gives 480 and is cut to 420.
constexpr float kListPaneShare = 0.4F;
constexpr float kListPaneMin = 340;
constexpr float kListPaneMax = 420;

std::string dpText(float value)
{
    std::string text;
    core::TextForm::append(text, static_cast<double>(value));
    return text + ".dp";
}

} // namespace

std::string_view navPlacementName(NavPlacement placement)
{
    switch (placement) {
    case NavPlacement::RAIL:
        return "RAIL";
    case NavPlacement::STRIP:
        return "STRIP";
    case NavPlacement::BOTTOM:
        break;
    }
    return "BOTTOM";
}

std::string WindowLayout::toString() const
{
    std::string text = "WindowLayout(width=" + dpText(width) + ", height=" + dpText(height);
    text += ", twoPane=";
    text += twoPane ? "true" : "false";
    text += ", nav=";
    text += navPlacementName(nav);
    text += ", stripRight=";
    text += stripRight ? "true" : "false";
    text += ", stripWidth=" + dpText(stripWidth) + ", listPaneWidth=" + dpText(listPaneWidth) + ")";
    return text;
}

std::size_t WindowLayout::hash() const
{
    std::size_t seed = 0;
    // Multiplying before adding makes the order count: 2 then 3 gives 65, while 3 then 2 gives 95.
    const auto fold = [&seed](std::size_t value) { seed = seed * 31 + value; };
    fold(std::bit_cast<std::uint32_t>(width));
    fold(std::bit_cast<std::uint32_t>(height));
    fold(twoPane ? 1U : 0U);
    fold(static_cast<std::size_t>(nav));
    fold(stripRight ? 1U : 0U);
    fold(std::bit_cast<std::uint32_t>(stripWidth));
    fold(std::bit_cast<std::uint32_t>(listPaneWidth));
    return seed;
}

WindowLayout windowLayout(float width, float height, WindowInsets insets)
{
    // The negated tests also catch NaN, which then yields the default layout.
    if (!(width > 0) || !(height > 0)) {
        return {};
    }
    WindowLayout layout;
    layout.width = std::max(0.0F, width - insets.left - insets.right);
    layout.height = std::max(0.0F, height - insets.top - insets.bottom);
    // A strip needs a wide inset on one side and practically none on the other or at the top. It
    // takes precedence over the rail, but two panes are decided independently of it.
    const bool strip = insets.top < kNoInset && layout.height >= STRIP_MIN_HEIGHT
        && ((insets.right >= STRIP_MIN_INSET && insets.left < kNoInset)
            || (insets.left >= STRIP_MIN_INSET && insets.right < kNoInset));
    layout.twoPane = layout.width >= TWO_PANE_MIN_WIDTH && layout.height >= TWO_PANE_MIN_HEIGHT;
    if (strip) {
        layout.nav = NavPlacement::STRIP;
    } else if (layout.width >= RAIL_MIN_WIDTH && layout.height >= RAIL_MIN_HEIGHT
        && layout.height < TWO_PANE_MIN_HEIGHT) {
        layout.nav = NavPlacement::RAIL;
    }
    layout.stripRight = insets.right >= insets.left;
    layout.stripWidth = strip ? std::max(insets.left, insets.right) : 0.0F;
    if (layout.twoPane) {
        layout.listPaneWidth = std::clamp(kListPaneShare * layout.width, kListPaneMin, kListPaneMax);
    }
    return layout;
}

} // namespace djmax::ui
