#include "ui/motion/Color.h"

#include <algorithm>

namespace motion {

namespace {

std::uint32_t channel(float value)
{
    return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

Color Color::fromFloats(float red, float green, float blue, float alpha)
{
    return Color { (channel(alpha) << 24) | (channel(red) << 16) | (channel(green) << 8) | channel(blue) };
}

Color Color::withAlpha(float alpha) const
{
    return Color { (channel(alpha) << 24) | (argb & 0xFFFFFFu) };
}

std::string Color::toString() const
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(9, '#');
    for (int i = 0; i < 8; ++i) {
        text[static_cast<std::size_t>(8 - i)] = kDigits[(argb >> (4 * i)) & 0xFu];
    }
    return text;
}

} // namespace motion
