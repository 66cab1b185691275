#include "ui/motion/GlassLook.h"

namespace motion {

Color GlassLook::tint(bool dark, bool frost)
{
    if (dark) {
        return kBlack.withAlpha(frost ? 0.30f : 0.22f);
    }
    return kWhite.withAlpha(frost ? 0.36f : 0.26f);
}

} // namespace motion
