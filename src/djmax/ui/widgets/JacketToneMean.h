#pragma once

#include "ui/motion/Color.h"

#include <optional>
#include <span>

namespace djmax::ui {

/// The tone of a jacket from the colours of its pixels: a mean of their RGB in which a
/// saturated pixel weighs up to about 14 times a grey one ((max − min) × 2 + 0.15), so the
/// tone follows the picture's colourful parts. Alpha is ignored; the tone is opaque. Nothing
/// for no pixels.
[[nodiscard]] std::optional<motion::Color> jacketToneMean(std::span<const motion::Color> pixels);

} // namespace djmax::ui
