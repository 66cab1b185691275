/*
 * Picks a translucent tint, black when dark and white otherwise, more opaque with frost.
 */
#include "djmax/ui/design/GlassLook.h"

namespace djmax::ui {

Color GlassLook::tint(bool dark, bool frost)
{
    if (dark) {
        return kBlack.withAlpha(frost ? 0.30f : 0.22f);
    }
    return kWhite.withAlpha(frost ? 0.36f : 0.26f);
}

} // namespace djmax::ui
