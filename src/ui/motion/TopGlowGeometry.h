#pragma once

#include <optional>

namespace motion {

/// Where the page-top glows lie on an area `width` wide, with `top` the vertical anchor: the
/// song's tone as a wide ellipse near the left above the anchor, the key mode's colour as a smaller
/// one near the right below it. Lengths in dp. A glow whose colour is (nearly) transparent is absent.
struct TopGlowGeometry {
    /// A radial gradient centred at (x, y) of radius `radius`, stretched horizontally by `stretch`
    /// about its centre; `middleStop` is where the colour has faded to `middleAlpha` of itself.
    struct Glow {
        double x = 0;
        double y = 0;
        double radius = 0;
        double stretch = 1;
        double middleStop = 0.5;
        double middleAlpha = 0.45;
    };

    /// Colours at or below this alpha draw nothing.
    static constexpr double kVisibleAlpha = 0.004;

    std::optional<Glow> tone;
    std::optional<Glow> mode;

    [[nodiscard]] static TopGlowGeometry of(double width, double top, double toneAlpha, double modeAlpha);
};

} // namespace motion
