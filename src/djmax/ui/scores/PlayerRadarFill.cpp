#include "djmax/ui/scores/PlayerRadarFill.h"

#include "ui/motion/Oklab.h"

namespace djmax::ui {

PlayerRadarFill playerRadarFill(bool dark, motion::Color accent, motion::Color ink)
{
    if (dark) {
        return { motion::lerpColor(accent, motion::Color { 0xFFFFFFFF }, 0.4F), accent,
            motion::lerpColor(accent, motion::Color { 0xFF000000 }, 0.4F), accent };
    }
    return { accent, motion::lerpColor(accent, ink, 0.45F), ink, ink };
}

} // namespace djmax::ui
