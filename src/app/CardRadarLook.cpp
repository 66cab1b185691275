#include "app/CardRadarLook.h"

#include "djmax/ui/scores/RadarAxisLook.h"

namespace app {

djmax::ui::RadarAxisLook cardRadarLook()
{
    return djmax::ui::RadarAxisLook {
        [](std::string_view axis) { return djmax::ui::radarAxisLabel(axis); },
        [](std::string_view axis, bool dark) { return static_cast<QRgb>(djmax::ui::radarAxisColor(axis, dark)); },
    };
}

} // namespace app
