#pragma once

#include <QPainterPath>

namespace cards {

/// A rectangle from (x, y) whose four corners are rounded by `radius`; 0 gives a plain rectangle.
[[nodiscard]] QPainterPath roundedRectPath(double x, double y, double width, double height, double radius);

/// A rectangle whose top-left and bottom-right corners are cut off diagonally, `cut` along each edge.
[[nodiscard]] QPainterPath chamferPath(double x, double y, double width, double height, double cut);

} // namespace cards
