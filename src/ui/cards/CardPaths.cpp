/*
 * Builds closed outlines in the caller's own coordinates as plain QPainterPath values, with no
 * state kept between calls.
 */
#include "ui/cards/CardPaths.h"

namespace cards {

QPainterPath roundedRectPath(double x, double y, double width, double height, double radius)
{
    QPainterPath path;
    if (radius <= 0) {
        path.addRect(x, y, width, height);
    } else {
        path.addRoundedRect(x, y, width, height, radius, radius);
    }
    return path;
}

QPainterPath chamferPath(double x, double y, double width, double height, double cut)
{
    QPainterPath path;
    // A 100 by 60 box at the origin with a cut of 10 runs (10, 0), (100, 0), (100, 50), (90, 60),
    // (0, 60), (0, 10).
    path.moveTo(x + cut, y);
    path.lineTo(x + width, y);
    path.lineTo(x + width, y + height - cut);
    path.lineTo(x + width - cut, y + height);
    path.lineTo(x, y + height);
    path.lineTo(x, y + cut);
    path.closeSubpath();
    return path;
}

} // namespace cards
