#include "djmax/ui/library/PackPaint.h"

#include "ui/motion/HexColor.h"

#include <cmath>
#include <numbers>

namespace djmax::ui {

GradientLine gradientLine(double angle, double width, double height)
{
    const double theta = angle * std::numbers::pi / 180.0;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const double half = (std::abs(s) * width + std::abs(c) * height) / 2.0;
    return GradientLine { width / 2 - half * s, height / 2 + half * c, width / 2 + half * s, height / 2 - half * c };
}

std::optional<GradientPaint> gradientPaint(const PackGradient& gradient)
{
    constexpr std::size_t kMostColors = 32;
    if (gradient.colors.empty() || gradient.colors.size() > kMostColors || !std::isfinite(gradient.angle)) {
        return std::nullopt;
    }
    GradientPaint paint;
    paint.angle = gradient.angle;
    for (const std::string& text : gradient.colors) {
        const auto color = motion::tryParseHexColor(text);
        if (!color) {
            return std::nullopt;
        }
        paint.colors.push_back(*color);
    }
    if (!gradient.stops.empty()) {
        if (gradient.stops.size() != gradient.colors.size()) {
            return std::nullopt;
        }
        float previous = 0.0F;
        for (float stop : gradient.stops) {
            if (!std::isfinite(stop) || stop < previous || stop > 1.0F) {
                return std::nullopt;
            }
            previous = stop;
        }
        paint.stops = gradient.stops;
    }
    return paint;
}

std::optional<BadgePaint> badgePaint(const PackLook* look)
{
    if (look == nullptr) {
        return std::nullopt;
    }
    auto plate = gradientPaint(look->fill());
    if (!plate) {
        return std::nullopt;
    }
    BadgePaint paint;
    paint.plate = std::move(*plate);
    paint.border = look->border ? gradientPaint(*look->border) : std::nullopt;
    paint.text = look->textGradient ? gradientPaint(*look->textGradient) : std::nullopt;
    paint.textColor = motion::tryParseHexColor(look->textColor).value_or(motion::kWhite);
    paint.textShadow = look->textShadow;
    return paint;
}

std::array<std::pair<double, double>, 4> packOutline(double width, double height)
{
    const double lean = 0.0875 * height;
    return { std::pair { lean, 0.0 }, std::pair { width, 0.0 }, std::pair { width - lean, height },
        std::pair { 0.0, height } };
}

} // namespace djmax::ui
