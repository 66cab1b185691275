/*
 * Converts colours between sRGB and Oklab and blends them there. toOklab removes the sRGB curve,
 * mixes the channels into three cone-like responses, takes cube roots and applies a second matrix;
 * fromOklab undoes these steps in reverse order. The two sets of matrices must stay matched, or a
 * colour would shift on a round trip.
 */
#include "ui/motion/Oklab.h"

#include "ui/motion/SrgbTransfer.h"

#include <algorithm>
#include <cmath>

namespace motion {

// Björn Ottosson's matrices from linear sRGB (D65) to Oklab and back.

Oklab toOklab(Color color)
{
    const float r = srgbToLinear(color.redF());
    const float g = srgbToLinear(color.greenF());
    const float b = srgbToLinear(color.blueF());

    // Each row sums to 1, so a grey gives three equal values and ends up with a and b at about 0.
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);

    return Oklab {
        0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
        1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
        0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s,
        color.alphaF(),
    };
}

Color fromOklab(const Oklab& color)
{
    const float lp = color.lightness + 0.3963377774f * color.a + 0.2158037573f * color.b;
    const float mp = color.lightness - 0.1055613458f * color.a - 0.0638541728f * color.b;
    const float sp = color.lightness - 0.0894841775f * color.a - 1.2914855480f * color.b;

    // Cubing undoes the cube roots of toOklab.
    const float l = lp * lp * lp;
    const float m = mp * mp * mp;
    const float s = sp * sp * sp;

    // A blend can lie outside the sRGB gamut, so these sums may fall below 0 or above 1.
    const float r = 4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s;
    const float g = -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s;
    const float b = -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s;

    return Color::fromFloats(linearToSrgb(r), linearToSrgb(g), linearToSrgb(b), color.alpha);
}

Color lerpColor(Color from, Color to, float fraction)
{
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    const Oklab a = toOklab(from);
    const Oklab b = toOklab(to);
    // Alpha is mixed like the other components and does not weight them, so a fully transparent
    // end still contributes its colour.
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return fromOklab(Oklab { mix(a.lightness, b.lightness), mix(a.a, b.a), mix(a.b, b.b), mix(a.alpha, b.alpha) });
}

} // namespace motion
