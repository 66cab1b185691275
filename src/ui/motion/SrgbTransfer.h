#pragma once

#include <cmath>

namespace motion {

/// The sRGB transfer function from an encoded channel to linear light; odd-symmetric so
/// that out-of-gamut intermediates survive a round trip.
[[nodiscard]] inline float srgbToLinear(float encoded)
{
    const float magnitude = std::fabs(encoded);
    const float linear = magnitude <= 0.04045f ? magnitude / 12.92f : std::pow((magnitude + 0.055f) / 1.055f, 2.4f);
    return std::copysign(linear, encoded);
}

/// The inverse of srgbToLinear.
[[nodiscard]] inline float linearToSrgb(float linear)
{
    const float magnitude = std::fabs(linear);
    const float encoded
        = magnitude <= 0.0031308f ? magnitude * 12.92f : 1.055f * std::pow(magnitude, 1.0f / 2.4f) - 0.055f;
    return std::copysign(encoded, linear);
}

} // namespace motion
