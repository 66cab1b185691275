#pragma once

#include "ui/motion/Color.h"

namespace motion {

/// The colours of the refresh aurora: a wash and three glows whose hue starts at 220° (blue)
/// and runs down round the wheel as the phase grows; stronger and more saturated on the dark
/// theme.
struct AuroraLook {
    /// The fraction of the horizontal anchors of the three glows.
    static constexpr double kGlowAnchors[3] = { 0.15, 0.6, 0.95 };

    /// The wash's and the glows' alpha at full `intensity`.
    [[nodiscard]] static double strength(double intensity, bool dark) { return intensity * (dark ? 0.55 : 0.38); }
    /// The hue in degrees, in [0, 360), for a phase and a shift.
    [[nodiscard]] static double hue(double phase, double shift);
    /// The aurora colour: that hue at the theme's saturation and value, `alpha` clamped to [0, 1].
    [[nodiscard]] static Color color(double phase, double shift, double alpha, bool dark);
};

} // namespace motion
