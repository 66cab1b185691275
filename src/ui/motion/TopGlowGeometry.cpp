/*
 * Places the two page-top glows, leaving out each one whose colour is too faint to see.
 */
#include "ui/motion/TopGlowGeometry.h"

#include <algorithm>

namespace motion {

TopGlowGeometry TopGlowGeometry::of(double width, double top, double toneAlpha, double modeAlpha)
{
    TopGlowGeometry geometry;
    if (toneAlpha > kVisibleAlpha) {
        constexpr double radius = 330;
        // A width of 400 stretches the glow by about 1.33; at 300 or less it stays a circle.
        geometry.tone = Glow { 0.18 * width, top - 28, radius, std::max(1.0, 1.1 * width / radius), 0.5, 0.45 };
    }
    if (modeAlpha > kVisibleAlpha) {
        geometry.mode = Glow { 0.84 * width, top + 150, 170, 1.25, 0.55, 0.4 };
    }
    return geometry;
}

} // namespace motion
