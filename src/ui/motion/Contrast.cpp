#include "ui/motion/Contrast.h"

#include "ui/motion/Oklab.h"
#include "ui/motion/SrgbTransfer.h"

#include <algorithm>

namespace motion {

namespace {

constexpr float kReadableRatio = 4.5f;
constexpr int kBisectionSteps = 12;

} // namespace

float relativeLuminance(Color color)
{
    const float luminance = 0.2126f * srgbToLinear(color.redF()) + 0.7152f * srgbToLinear(color.greenF())
        + 0.0722f * srgbToLinear(color.blueF());
    return std::clamp(luminance, 0.0f, 1.0f);
}

float contrastRatio(Color first, Color second)
{
    const float a = relativeLuminance(first);
    const float b = relativeLuminance(second);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

Color ensureContrast(Color color, Color against, bool lighten)
{
    if (contrastRatio(color, against) >= kReadableRatio) {
        return color;
    }
    const Color target = lighten ? kWhite : kBlack;
    float lo = 0.0f;
    float hi = 1.0f;
    for (int step = 0; step < kBisectionSteps; ++step) {
        const float mid = (lo + hi) / 2.0f;
        if (contrastRatio(lerpColor(color, target, mid), against) >= kReadableRatio) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return lerpColor(color, target, hi);
}

} // namespace motion
