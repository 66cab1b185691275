#include "account/ui/personal/AccentColor.h"

#include "account/ui/personal/PersonalTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace account::ui::personal {

Hsv hsvOf(std::uint32_t rgb)
{
    const float r = static_cast<float>((rgb >> 16) & 0xFFU) / 255.0F;
    const float g = static_cast<float>((rgb >> 8) & 0xFFU) / 255.0F;
    const float b = static_cast<float>(rgb & 0xFFU) / 255.0F;
    const float max = std::max({ r, g, b });
    const float min = std::min({ r, g, b });
    const float d = max - min;
    float hue = 0;
    if (d != 0) {
        if (max == r) {
            hue = std::fmod((g - b) / d, 6.0F);
        } else if (max == g) {
            hue = (b - r) / d + 2;
        } else {
            hue = (r - g) / d + 4;
        }
        hue = std::fmod(hue * 60 + 360, 360.0F);
    }
    return { hue, max == 0 ? 0 : d / max, max };
}

std::optional<std::uint32_t> rgbOfHex(std::string_view hex)
{
    if (hex.size() != 7 || hex.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    const auto [at, error] = std::from_chars(hex.data() + 1, end, value, 16);
    if (error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

std::string hexOf(const Hsv& colour)
{
    const auto channel = [&colour](float n) {
        const float k = std::fmod(n + colour.hue / 60, 6.0F);
        const float c
            = colour.brightness - colour.brightness * colour.saturation * std::max(0.0F, std::min({ k, 4 - k, 1.0F }));
        return static_cast<std::uint32_t>(std::clamp(c, 0.0F, 1.0F) * 255 + 0.5F);
    };
    const std::uint32_t rgb = (channel(5) << 16) | (channel(3) << 8) | channel(1);
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += DIGITS[(rgb >> shift) & 0xFU];
    }
    return text;
}

SquarePick pickAt(double x, double y, double width, double height)
{
    const double s = std::clamp(x / std::max(width, 1.0), 0.0, 1.0);
    const double b = 1 - std::clamp(y / std::max(height, 1.0), 0.0, 1.0);
    return { static_cast<float>(s), static_cast<float>(b) };
}

std::string squareDescription(float saturation, float brightness)
{
    const auto percent = [](float value) { return static_cast<int>(value * 100); };
    return PersonalTexts::squarePosition(percent(saturation), percent(brightness)).toStdString();
}

float stepped(float value, float step)
{
    return std::clamp(value + step, 0.0F, 1.0F);
}

} // namespace account::ui::personal
