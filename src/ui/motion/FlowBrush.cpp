/*
 * Places the gradient's axis for a phase and closes its colour list. With width 100 and phase 0.25
 * the axis runs from (-25, -6.75) to (75, 20.25).
 */
#include "ui/motion/FlowBrush.h"

#include "core/Failure.h"

namespace motion {

FlowBrush FlowBrush::make(std::span<const Color> colors, double width, double phase)
{
    core::require(!colors.empty());
    FlowBrush brush;
    brush.colors.assign(colors.begin(), colors.end());
    brush.colors.push_back(colors.front());
    // Down by 0.27 for every unit to the right.
    brush.startX = -phase * width;
    brush.startY = -0.27 * phase * width;
    brush.endX = (1 - phase) * width;
    brush.endY = 0.27 * (1 - phase) * width;
    return brush;
}

} // namespace motion
