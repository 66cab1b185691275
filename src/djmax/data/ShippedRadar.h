#pragma once

#include "djmax/domain/RadarData.h"

#include <cstddef>

namespace djmax {

class ResourceRoot;

/// The most charts the shipped radar document may hold.
inline constexpr std::size_t kMaxRadarCharts = 25'000;

/// Throws InvalidArgument unless `radar` is the shipped radar document as the app expects it: at
/// most kMaxRadarCharts charts from the default source, each keyed "title:mode:difficulty" with a
/// title of 0 or more, a known difficulty and a key mode that has radar axes ("未知雷达模式"
/// otherwise), a level from 1 to 15, and values from 0 to 3 on that mode's axes only.
void checkShippedRadar(const RadarData& radar);

/// The shipped "radar.json", checked. Throws the failure to read, decode or check it: a broken
/// shipped document is a fault to report, not an empty radar to show. Blocks on the file read.
[[nodiscard]] RadarData loadShippedRadar(const ResourceRoot& root);

} // namespace djmax
