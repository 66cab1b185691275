#pragma once

#include "djmax/domain/RadarChart.h"
#include "djmax/domain/RadarData.h"

#include "core/json/Forward.h"

namespace djmax {

// JSON codecs of the radar document. Every RadarData key is optional and a field holding its
// default is written only when the writer keeps defaults; both RadarChart keys are required.

[[nodiscard]] RadarChart decodeRadarChart(const core::json::Value& value);
void encodeRadarChart(core::json::ObjectWriter& writer, const RadarChart& chart);

[[nodiscard]] RadarData decodeRadarData(const core::json::Value& value);
void encodeRadarData(core::json::ObjectWriter& writer, const RadarData& radar);

} // namespace djmax
