#include "djmax/ui/scores/PlayerRadarGeometry.h"

#include <algorithm>

namespace djmax::ui {

PlayerRadarGeometry playerRadarGeometry(double width)
{
    const double r = ((width * 0.5 - 46.0) / RADAR_EXTENT) * 0.92;
    PlayerRadarGeometry geometry;
    geometry.width = width;
    geometry.radius = r < 28.0 ? 28.0 : std::min(r, 66.0);
    geometry.labelDistance = RADAR_EXTENT * geometry.radius + 24.0;
    geometry.height = 2.0 * (geometry.labelDistance + 16.0);
    return geometry;
}

double playerRadarFraction(double value)
{
    // A value that is not a number lies on the floor.
    const double scaled = value / 100.0;
    return 0.14 + 0.86 * (scaled >= 0.0 ? std::min(scaled, 1.5) : 0.0);
}

RadarPoint playerRadarPoint(std::size_t count, RadarPoint centre, std::size_t index, double radius, double value)
{
    return radarAlong(centre, index, count, playerRadarFraction(value) * radius);
}

RadarPoint playerRadarLabel(
    const PlayerRadarGeometry& geometry, std::size_t index, std::size_t count, double devicePixelRatio)
{
    const RadarPoint centre = radarAlong(geometry.centre(), index, count, geometry.labelDistance);
    return { radarSnap(centre.x - 30.0, devicePixelRatio), radarSnap(centre.y - 16.0, devicePixelRatio) };
}

} // namespace djmax::ui
