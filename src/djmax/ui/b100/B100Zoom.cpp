/*
 * Computes the preview's zoom steps, their upper bound and the decode width as pure functions of
 * their arguments.
 */
#include "djmax/ui/b100/B100Zoom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace djmax::ui {

double b100PixelScale(std::int32_t documentWidth, double boxWidth, double devicePixelRatio)
{
    const double screenPixels = boxWidth * devicePixelRatio;
    // Negated so that NaN, like zero or less, leaves before the division.
    if (!(screenPixels > 0)) {
        return 1.0;
    }
    return std::max(1.0, documentWidth / screenPixels);
}

// With a pixel scale of 3.2, zoom 3.0 steps to 3.2 rather than 3.5.
double b100ZoomIn(double zoom, double pixelScale)
{
    return std::min(zoom + 0.5, std::max(pixelScale, 3.0));
}

double b100ZoomOut(double zoom)
{
    return std::max(zoom - 0.5, 1.0);
}

std::int32_t b100TargetWidth(double zoom, double boxPixels)
{
    const double width = std::trunc(zoom * boxPixels);
    if (std::isnan(width)) {
        return 1;
    }
    // This limit is exact in a double, so the clamped value always fits the cast.
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(width, 1.0, kMax));
}

} // namespace djmax::ui
