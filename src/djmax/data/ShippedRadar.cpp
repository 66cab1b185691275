/*
 * Loads the bundled radar document and refuses it whole if a rule is broken. loadShippedRadar
 * decodes the text and passes the result to checkShippedRadar, which tests the chart count and the
 * source before checkChart takes the charts one at a time.
 */
#include "djmax/data/ShippedRadar.h"

#include "djmax/data/DataTexts.h"

#include "djmax/data/BundledText.h"

#include "djmax/domain/KeyModes.h"
#include "djmax/domain/RadarAxes.h"
#include "djmax/domain/RadarJson.h"

#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/json/PrimitiveContent.h"

#include <algorithm>
#include <optional>

namespace djmax {
namespace {

void checkChart(std::string_view key, const RadarChart& chart)
{
    // For the key "12:4:SC", first is 2 and second is 4, which gives the title "12", the mode "4"
    // and the rest, "SC", for patternIndex.
    const std::size_t first = key.find(':');
    // With no first colon, npos is carried on as it is; npos + 1 would wrap to 0 and start the
    // search again from the front.
    const std::size_t second = first == std::string_view::npos ? first : key.find(':', first + 1);
    core::require(second != std::string_view::npos && key.find(':', second + 1) == std::string_view::npos);
    const std::optional<std::int64_t> title = core::json::parseInteger(key.substr(0, first));
    core::require(title && *title >= 0);
    core::require(patternIndex(key.substr(second + 1)).has_value());
    const std::optional<std::int64_t> mode = core::json::parseInteger(key.substr(first + 1, second - first - 1));
    // The range is tested before the cast to 32 bits, so a mode of 4294967300 cannot wrap round to
    // 4. A mode that is no number also ends with an empty span, and so with the same message as an
    // unknown one.
    const auto axes = mode && *mode >= 0 && *mode <= 8 ? radarAxes(static_cast<std::int32_t>(*mode))
                                                       : std::span<const std::string_view>();
    if (axes.empty()) {
        throw core::InvalidArgument(std::string(texts::kUnknownRadarMode));
    }
    core::require(chart.level >= 1 && chart.level <= 15);
    // Axes may be missing, and a chart with no values passes, but an axis foreign to the mode
    // fails.
    for (const auto& [axis, value] : chart.values) {
        core::require(std::find(axes.begin(), axes.end(), axis) != axes.end() && value >= 0 && value <= 3);
    }
}

} // namespace

void checkShippedRadar(const RadarData& radar)
{
    core::require(radar.charts.size() <= kMaxRadarCharts);
    core::require(radar.source == RadarData::kDefaultSource && radar.sourceUrl == RadarData::kDefaultSourceUrl);
    for (const auto& [key, chart] : radar.charts) {
        checkChart(key, chart);
    }
}

RadarData loadShippedRadar(const ResourceRoot& root)
{
    RadarData radar = core::json::decode(bundledText(root, "radar.json"), decodeRadarData);
    checkShippedRadar(radar);
    return radar;
}

} // namespace djmax
