/*
 * Checks the codec for radar data: defaults are left out unless WriteDefaults asks for them, and
 * charts and their values keep document order. A single chart must have both level and values. The
 * generated document is sent through encode and decode as a larger sample.
 */
#include "djmax/domain/RadarJson.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

namespace djmax {
namespace {

using core::json::decode;
using core::json::encode;
using core::json::JsonError;
using core::json::WriteMode;

TEST(RadarDataJson, AnEmptyObjectIsTheDefaultDocument)
{
    EXPECT_EQ(decode("{}", decodeRadarData), RadarData());
    EXPECT_EQ(encode(RadarData(), encodeRadarData), "{}");
    EXPECT_EQ(encode(RadarData(), encodeRadarData, WriteMode::WriteDefaults),
        R"({"source":"Hangibot","sourceUrl":"https://hangibot.example/","fetchedAt":"","charts":{}})");
}

TEST(RadarDataJson, ChartsKeepTheirOrderAndValues)
{
    const RadarData radar = decode(
        R"({"fetchedAt":"2025-05-20","charts":{"12:6:SC":{"level":13,"values":{"트릴":3,"연타":0}},"1:4:NM":{"level":2,"values":{}}}})",
        decodeRadarData);
    // The source is missing from the input, so the default fills it in, and encoding leaves it out
    // again.
    EXPECT_EQ(radar.source, "Hangibot");
    EXPECT_EQ(radar.charts.begin()->first, "12:6:SC");
    // Sorted by text, 연타 would come before 트릴, so this passes only if insertion order is kept.
    EXPECT_EQ(radar.charts.find("12:6:SC")->values.begin()->first, "트릴");
    EXPECT_EQ(encode(radar, encodeRadarData),
        R"({"fetchedAt":"2025-05-20","charts":{"12:6:SC":{"level":13,"values":{"트릴":3,"연타":0}},"1:4:NM":{"level":2,"values":{}}}})");
}

TEST(RadarChartJson, NeedsLevelAndValues)
{
    // An empty values object is valid, so only the missing level can cause this throw.
    EXPECT_THROW((void)decode(R"({"values":{}})", decodeRadarChart), JsonError);
    EXPECT_THROW((void)decode(R"({"level":3})", decodeRadarChart), JsonError);
}

TEST(RadarDataJson, TheGeneratedDocumentSurvivesARoundTrip)
{
    const RadarData& radar = testing_support::DjmaxFixture::shared().radar;
    EXPECT_EQ(decode(encode(radar, encodeRadarData), decodeRadarData), radar);
}

} // namespace
} // namespace djmax
