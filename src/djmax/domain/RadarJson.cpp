/*
 * Converts the radar document between JSON and its structs; the document codecs hand the chart
 * codecs to the map functions, which apply them to the entries.
 */
#include "djmax/domain/RadarJson.h"

#include "core/json/Decoding.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "djmax/domain/JsonMaps.h"

namespace djmax {

using core::json::ObjectReader;
using core::json::ObjectWriter;
using core::json::Value;

RadarChart decodeRadarChart(const Value& value)
{
    const ObjectReader r(value, "RadarChart");
    return RadarChart { r.required<std::int32_t>("level"),
        toOrderedMap(
            r.requiredMap("values", [](const Value& strength) { return core::json::read<std::int32_t>(strength); })) };
}

void encodeRadarChart(ObjectWriter& writer, const RadarChart& chart)
{
    writer.field("level", chart.level);
    writer.map("values", chart.values);
}

RadarData decodeRadarData(const Value& value)
{
    const ObjectReader r(value, "RadarData");
    // The initializers are positional and the first three are all strings, so they must keep the
    // declaration order of RadarData; a swap would still compile.
    return RadarData { r.optional<std::string>("source", std::string(RadarData::kDefaultSource)),
        r.optional<std::string>("sourceUrl", std::string(RadarData::kDefaultSourceUrl)),
        r.optional<std::string>("fetchedAt", std::string()), toOrderedMap(r.optionalMap("charts", decodeRadarChart)) };
}

void encodeRadarData(ObjectWriter& writer, const RadarData& radar)
{
    // The defaults given here must equal those in decodeRadarData, or a field left out on writing
    // would read back with another value.
    writer.fieldUnlessDefault("source", radar.source, RadarData::kDefaultSource);
    writer.fieldUnlessDefault("sourceUrl", radar.sourceUrl, RadarData::kDefaultSourceUrl);
    writer.fieldUnlessDefault("fetchedAt", radar.fetchedAt, std::string_view());
    // The map is judged by emptiness: `empty()` is the value and true its default.
    if (writer.shouldWrite(radar.charts.empty(), true)) {
        writer.map("charts", radar.charts, encodeRadarChart);
    }
}

} // namespace djmax
