#pragma once

#include "djmax/ui/chrome/WindowLayout.h"

#include <cstdint>
#include <string_view>

namespace djmax::ui {

/// How deep a route sits: home 0, the Steam and help sub-pages 2, the song detail 3, the rest 1.
[[nodiscard]] std::int32_t pageDepth(std::string_view route);

enum class PageMotion {
    /// No enter or exit animation (reduced motion, or a back gesture in progress).
    NONE,
    /// A 220 ms fade in over a 160 ms fade out, for a song detail opened from a card or jacket.
    CROSSFADE,
    /// The scale-and-fade page motion, forward or back.
    SCALE,
};

/// The transition between the page being left and the one being entered.
struct PageTransition {
    PageMotion motion = PageMotion::NONE;
    bool forward = false;
    /// The entering page's z-order: deeper pages draw above shallower ones.
    std::int32_t zOrder = 0;

    friend bool operator==(const PageTransition&, const PageTransition&) = default;
};

[[nodiscard]] PageTransition pageTransition(std::string_view initial, std::string_view target,
    std::string_view detailTransition, bool reduced, bool backGestureActive);

/// True when the section switch slides forward: the section left stands before the one entered
/// on the tab bar.
[[nodiscard]] bool sectionForward(std::int32_t fromTab, std::int32_t toTab);

/// Horizontal space of a page: the content column is at most 640 dp wide and centred, the
/// rail's width kept free at the end edge.
struct PagePadding {
    float side = 0;
    float end = 0;

    friend bool operator==(const PagePadding&, const PagePadding&) = default;
};

/// The width a page gets: the list pane's width in the list pane, else what the detail area
/// leaves (the whole width on one pane).
[[nodiscard]] float pageWidth(const WindowLayout& layout, bool inListPane);

[[nodiscard]] PagePadding pagePadding(const WindowLayout& layout, float pageWidth);

/// What the library's search dock tells the page list.
struct SearchDockState {
    bool recentShown = false;
    bool keyboardUp = false;
    float barHeight = 56;
};

/// The bottom padding of a page list, keeping its last row clear of the tab bar and search dock.
[[nodiscard]] float listBottomPadding(
    std::string_view route, std::int32_t section, const WindowLayout& layout, const SearchDockState& dock);

/// The back-to-top button's distance from the page's bottom edge.
[[nodiscard]] float backToTopBottomPadding(std::string_view route, std::int32_t tab, const WindowLayout& layout);

/// The search dock's distance from the bottom edge: above the bottom bar, else a margin.
[[nodiscard]] float searchDockBottomPadding(const WindowLayout& layout);

} // namespace djmax::ui
