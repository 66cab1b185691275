#include "ui/motion/GlassLook.h"

#include "ui/motion/Contrast.h"

#include <algorithm>

namespace motion {

Color GlassLook::tint(bool dark, bool frost)
{
    if (dark) {
        return kBlack.withAlpha(frost ? 0.30f : 0.22f);
    }
    return kWhite.withAlpha(frost ? 0.36f : 0.26f);
}

float GlassLook::backdropLimit(bool dark, Color muted, Color ink, Color text)
{
    float limit = dark ? 1.0f : 0.0f;
    for (const Color color : { muted, ink, text }) {
        const float luminance = relativeLuminance(color);
        // Dark text needs a surface at least this light; light text one at most this dark.
        if (dark) {
            limit = std::min(limit, (luminance + 0.05f) / kTextContrast - 0.05f);
        } else {
            limit = std::max(limit, kTextContrast * (luminance + 0.05f) - 0.05f);
        }
    }
    return std::clamp(limit, 0.0f, 1.0f);
}

} // namespace motion
