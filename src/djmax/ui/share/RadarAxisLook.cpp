#include "djmax/ui/share/RadarAxisLook.h"

namespace djmax::ui {

RadarAxisLook RadarAxisLook::neutral()
{
    return RadarAxisLook {
        [](std::string_view axis) { return std::string(axis); },
        [](std::string_view, bool dark) { return dark ? QRgb(0xFFADB9CF) : QRgb(0xFF50627C); },
    };
}

} // namespace djmax::ui
