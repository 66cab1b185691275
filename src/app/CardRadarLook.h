#pragma once

#include "djmax/ui/share/RadarAxisLook.h"

namespace app {

/// The player card's radar axes named and coloured as the scores screens show them.
[[nodiscard]] djmax::ui::RadarAxisLook cardRadarLook();

} // namespace app
