#pragma once

#include "djmax/data/AppData.h"
#include "djmax/ui/share/DjmaxCardData.h"

namespace share_test {

/// The module state of the fixture player: catalog, radar data and a snapshot per key mode.
[[nodiscard]] djmax::AppData fixtureAppData();

/// A hand-made card input: `modes` key modes with classes, a representative SC chart and 9 radar axes.
[[nodiscard]] djmax::ui::DjmaxCardInput handInput(int modes, bool lord = false);

} // namespace share_test
