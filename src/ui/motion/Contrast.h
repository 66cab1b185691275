#pragma once

#include "ui/motion/Color.h"

namespace motion {

/// WCAG relative luminance of the colour's RGB, clamped to [0, 1]; alpha is ignored.
[[nodiscard]] float relativeLuminance(Color color);

/// WCAG contrast ratio of two colours, from 1 to 21.
[[nodiscard]] float contrastRatio(Color first, Color second);

/// The smallest readable mix of `color` toward white (`lighten`) or black whose contrast
/// with `against` reaches 4.5; `color` itself when it already does.
[[nodiscard]] Color ensureContrast(Color color, Color against, bool lighten);

} // namespace motion
