#include "DemoArt.h"

#include "core/Bitmap.h"
#include "core/Failure.h"
#include "core/PngEncoder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace demo {

namespace {

struct Rgb {
    double red = 0;
    double green = 0;
    double blue = 0;
};

/// Hue in turns, saturation and value in 0…1.
Rgb fromHsv(double hue, double saturation, double value)
{
    const double sector = (hue - std::floor(hue)) * 6.0;
    const double fraction = sector - std::floor(sector);
    const double p = value * (1.0 - saturation);
    const double q = value * (1.0 - saturation * fraction);
    const double t = value * (1.0 - saturation * (1.0 - fraction));
    switch (static_cast<int>(sector) % 6) {
    case 0:
        return { value, t, p };
    case 1:
        return { q, value, p };
    case 2:
        return { p, value, t };
    case 3:
        return { p, q, value };
    case 4:
        return { t, p, value };
    default:
        return { value, p, q };
    }
}

/// A well-stirred 32-bit value of `seed`, so neighbouring seeds look unalike.
std::uint32_t stir(std::uint32_t seed)
{
    seed ^= seed >> 16;
    seed *= 0x7feb352dU;
    seed ^= seed >> 15;
    seed *= 0x846ca68bU;
    seed ^= seed >> 16;
    return seed;
}

std::uint32_t channel(double value)
{
    return static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5);
}

} // namespace

core::Bytes demoPicture(std::int32_t width, std::int32_t height, std::uint32_t seed)
{
    core::require(width > 0 && height > 0);
    const std::uint32_t bits = stir(seed);
    const double hue = static_cast<double>(bits & 0xffffU) / 65536.0;
    const Rgb light = fromHsv(hue, 0.55, 0.95);
    const Rgb dark = fromHsv(hue + 0.3, 0.75, 0.45);
    const double centreX = width * (0.2 + 0.6 * static_cast<double>((bits >> 16) & 0xffU) / 255.0);
    const double centreY = height * (0.2 + 0.6 * static_cast<double>((bits >> 24) & 0xffU) / 255.0);
    const double ring = std::max(width, height) / (6.0 + static_cast<double>(bits % 7));

    core::Bitmap image { width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height) };
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const double blend = (static_cast<double>(x) / width + static_cast<double>(y) / height) / 2.0;
            const double distance = std::hypot(x - centreX, y - centreY);
            const double lift = static_cast<int>(distance / ring) % 2 == 0 ? 0.12 : 0.0;
            const double red = light.red + (dark.red - light.red) * blend + lift;
            const double green = light.green + (dark.green - light.green) * blend + lift;
            const double blue = light.blue + (dark.blue - light.blue) * blend + lift;
            image.pixels[static_cast<std::size_t>(y) * width + x]
                = 0xff000000U | channel(red) << 16 | channel(green) << 8 | channel(blue);
        }
    }
    // Far more room than a picture of this kind takes.
    std::optional<core::Bytes> png
        = core::encodePng(std::move(image), static_cast<std::size_t>(width) * height * 4 + 4096);
    core::check(png.has_value());
    return std::move(*png);
}

} // namespace demo
