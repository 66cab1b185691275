#pragma once

#include "ui/motion/Color.h"

#include <span>
#include <vector>

namespace motion {

/// A diagonal gradient that repeats every `width` pixels along x and slides by one period as
/// the phase runs from 0 to 1, for text painted in flowing colours. The colours are evenly
/// spaced and the first comes again at the end, so the repetition has no seam.
struct FlowBrush {
    double startX = 0;
    double startY = 0;
    double endX = 0;
    double endY = 0;
    std::vector<Color> colors;

    /// `colors` must not be empty.
    [[nodiscard]] static FlowBrush make(std::span<const Color> colors, double width, double phase);
};

} // namespace motion
