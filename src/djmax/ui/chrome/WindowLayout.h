#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace djmax::ui {

/// Where the room's tab bar stands.
enum class NavPlacement { BOTTOM, RAIL, STRIP };

[[nodiscard]] std::string_view navPlacementName(NavPlacement placement);

/// The window's inset on each edge, in dp; all 0 on the desktop, kept so the layout rules stay
/// whole.
struct WindowInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

inline constexpr float TWO_PANE_MIN_WIDTH = 840;
inline constexpr float TWO_PANE_MIN_HEIGHT = 480;
inline constexpr float RAIL_MIN_WIDTH = 600;
inline constexpr float RAIL_MIN_HEIGHT = 288;
inline constexpr float RAIL_WIDTH = 92;
inline constexpr float STRIP_MIN_INSET = 64;
inline constexpr float STRIP_MIN_HEIGHT = 400;
inline constexpr float CONTENT_MAX_WIDTH = 640;
inline constexpr float BOTTOM_BAR_MAX_WIDTH = 560;
inline constexpr float SIDE_BAR_LENGTH = 264;

/// How the room arranges itself in the window it is given: usable size, one or two panes,
/// where the tab bar goes and how wide the side parts are. Lengths in dp.
struct WindowLayout {
    float width = 0;
    float height = 0;
    bool twoPane = false;
    NavPlacement nav = NavPlacement::BOTTOM;
    bool stripRight = true;
    float stripWidth = 0;
    float listPaneWidth = 0;

    /// A rail or a strip.
    [[nodiscard]] bool sideNavigation() const { return nav != NavPlacement::BOTTOM; }
    /// Only a rail takes width from the pages; a strip lives inside the inset area.
    [[nodiscard]] float railWidth() const { return nav == NavPlacement::RAIL ? RAIL_WIDTH : 0.0F; }

    /// "WindowLayout(width=1200.0.dp, height=…, twoPane=true, nav=BOTTOM, …)".
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] std::size_t hash() const;

    friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

/// The layout of a window `width` × `height` dp with `insets`; the default value while the
/// window has no size yet.
[[nodiscard]] WindowLayout windowLayout(float width, float height, WindowInsets insets = {});

} // namespace djmax::ui
