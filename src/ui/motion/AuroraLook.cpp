#include "ui/motion/AuroraLook.h"

#include <algorithm>
#include <cmath>

namespace motion {

namespace {

Color fromHsv(double hue, double saturation, double value, double alpha)
{
    const double chroma = value * saturation;
    const double sector = hue / 60.0;
    const double x = chroma * (1 - std::abs(std::fmod(sector, 2.0) - 1));
    double r = 0;
    double g = 0;
    double b = 0;
    switch (static_cast<int>(sector) % 6) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    const double m = value - chroma;
    return Color::fromFloats(static_cast<float>(r + m), static_cast<float>(g + m), static_cast<float>(b + m),
        static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
}

} // namespace

double AuroraLook::hue(double phase, double shift)
{
    return std::fmod(std::fmod(220 - 360 * phase + shift, 360.0) + 360, 360.0);
}

Color AuroraLook::color(double phase, double shift, double alpha, bool dark)
{
    return fromHsv(hue(phase, shift), dark ? 0.85 : 0.55, dark ? 0.95 : 1.0, alpha);
}

} // namespace motion
