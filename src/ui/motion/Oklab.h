#pragma once

#include "ui/motion/Color.h"

namespace motion {

/// A colour in the Oklab space (perceptual lightness L, opponent axes a and b) with alpha.
struct Oklab {
    float lightness = 0;
    float a = 0;
    float b = 0;
    float alpha = 0;
};

[[nodiscard]] Oklab toOklab(Color color);
/// Back to packed sRGB; components outside the displayable range are clamped.
[[nodiscard]] Color fromOklab(const Oklab& color);

/// Interpolates from `from` to `to` through Oklab; `fraction` is clamped to [0, 1].
[[nodiscard]] Color lerpColor(Color from, Color to, float fraction);

} // namespace motion
