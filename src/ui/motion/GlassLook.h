#pragma once

#include "ui/motion/Color.h"

namespace motion {

/// The numbers of the liquid-glass surfaces, in dp; the frost setting blurs the backdrop.
struct GlassLook {
    static constexpr double kFrostBlurDp = 10;
    static constexpr double kHighlightWidthDp = 0.75;
    static constexpr double kHighlightBlurDp = 0.25;
    static constexpr double kHighlightOpacity = 0.8;
    static constexpr float kShadowAlpha = 0.12f;
    /// The edge hairline's colour, before kHighlightOpacity.
    static constexpr Color kHighlightColor { 0x80FFFFFFu };

    static constexpr double kGlassRefractionHeightDp = 24;
    static constexpr double kGlassRefractionAmountDp = 24;
    static constexpr double kGlassShadowDp = 12;

    static constexpr double kButtonSizeDp = 52;
    static constexpr double kButtonRefractionHeightDp = 12;
    static constexpr double kButtonRefractionAmountDp = 14;
    static constexpr double kButtonShadowDp = 6;

    /// The glass surface's tint: black on the dark theme, white on the light one, stronger
    /// with frost.
    [[nodiscard]] static Color tint(bool dark, bool frost);
    /// How much of the theme's panel colour a glass surface lays over the page where nothing
    /// refracts or blurs (the software renderer has no shaders): enough that the theme's text
    /// colours stay readable over any content, black or white, yet the page still shows through.
    [[nodiscard]] static float plainSurfaceAlpha(bool dark) { return dark ? 0.90f : 0.96f; }
    /// The back-to-top button's panel wash; its accent wash is the accent at 0.12.
    [[nodiscard]] static float buttonPanelAlpha(bool frost) { return frost ? 0.28f : 0.16f; }
    /// The contrast the glass keeps its texts at, over the 4.5:1 asked of them: what lies over the
    /// refraction (the tint, a chosen tab's capsule) moves the surface a little.
    static constexpr float kTextContrast = 4.8f;
    /// How far the refracted backdrop may go so that texts in `muted`, `ink` and `text` stay
    /// readable on the glass over any content: on the light theme the least relative luminance it
    /// is lifted to, on the dark one the most it is dimmed to; in [0, 1].
    [[nodiscard]] static float backdropLimit(bool dark, Color muted, Color ink, Color text);
};

} // namespace motion
