#include "djmax/ui/widgets/JacketToneMean.h"

#include <algorithm>

namespace djmax::ui {

std::optional<motion::Color> jacketToneMean(std::span<const motion::Color> pixels)
{
    float weights = 0;
    float red = 0;
    float green = 0;
    float blue = 0;
    for (const motion::Color pixel : pixels) {
        const float r = pixel.redF();
        const float g = pixel.greenF();
        const float b = pixel.blueF();
        const float weight = (std::max({ r, g, b }) - std::min({ r, g, b })) * 2.0f + 0.15f;
        weights += weight;
        red += r * weight;
        green += g * weight;
        blue += b * weight;
    }
    if (!(weights > 0)) {
        return std::nullopt;
    }
    return motion::Color::fromFloats(red / weights, green / weights, blue / weights, 1.0f);
}

} // namespace djmax::ui
