/*
 * Tests the loading and checking of the radar document by two routes. JSON text goes through
 * load() and a fake root to loadShippedRadar(), so decoding and rules can both reject it;
 * RadarData built in code goes straight to checkShippedRadar(), which isolates the rules. The
 * shipped file itself takes both routes.
 */
#include "FakeResourceRoot.h"

#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/ShippedRadar.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

namespace djmax {
namespace {

// The charts text is pasted between the braces unchanged, so callers write the entries with their
// own commas.
std::string radarDocument(const std::string& charts, const std::string& source = "Hangibot")
{
    return R"({"source":")" + source
        + R"(","sourceUrl":"https://hangibot.example/","fetchedAt":"2026-01-01","charts":{)" + charts + "}}";
}

std::string decimal(std::int32_t value)
{
    // The longest 32-bit value, -2147483648, takes 11 characters. to_chars writes no terminator,
    // so the returned pointer marks the end of the string.
    char digits[12];
    return std::string(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

RadarData load(const std::string& document)
{
    FakeResourceRoot root;
    root.put("radar.json", document);
    return loadShippedRadar(root);
}

TEST(ShippedRadarTest, TheShippedDocumentPassesItsChecks)
{
    const DirectoryResourceRoot root(SCORVANE_SOURCE_DIR "/resources");
    const RadarData radar = loadShippedRadar(root);
    EXPECT_FALSE(radar.charts.empty());
    EXPECT_NO_THROW(checkShippedRadar(radar));
}

TEST(ShippedRadarTest, AcceptsValidChartsAndEmptyValues)
{
    // Covers the edges that must pass: the values 3 and 0, level 1 and a chart with no values.
    const RadarData radar = load(
        radarDocument(R"("12:4:MX":{"level":12,"values":{"연타":3,"폭타":0}},"3:8:NM":{"level":1,"values":{}})"));
    ASSERT_EQ(radar.charts.size(), 2u);
    EXPECT_EQ(radar.fetchedAt, "2026-01-01");
}

TEST(ShippedRadarTest, AnyBrokenRuleFailsTheWholeDocument)
{
    // Most entries spoil one thing in an otherwise acceptable chart: the number of key parts, the
    // title, the difficulty, the mode, the level on either side of its range (0 and 16), the axis
    // name, or a value just outside 0 to 3.
    const std::vector<std::string> documents {
        radarDocument(R"("1:4:MX:x":{"level":5,"values":{}})"),
        radarDocument(R"("1:4":{"level":5,"values":{}})"),
        radarDocument(R"("-1:4:MX":{"level":5,"values":{}})"),
        radarDocument(R"("a:4:MX":{"level":5,"values":{}})"),
        radarDocument(R"("1:4:EX":{"level":5,"values":{}})"),
        radarDocument(R"("1:7:MX":{"level":5,"values":{}})"),
        radarDocument(R"("1:4:MX":{"level":0,"values":{}})"),
        radarDocument(R"("1:4:MX":{"level":16,"values":{}})"),
        radarDocument(R"("1:4:MX":{"level":5,"values":{"변속":1}})"),
        radarDocument(R"("1:4:MX":{"level":5,"values":{"연타":4}})"),
        radarDocument(R"("1:4:MX":{"level":5,"values":{"연타":-1}})"),
        radarDocument(R"("1:4:MX":{"level":5,"values":{}})", "Elsewhere"),
        R"({"charts":{"1:4:MX":{"level":"5","values":{}}}})",
        "not json",
    };
    for (const std::string& document : documents) {
        // Expects the common base class because the failures differ in kind: some texts do not
        // parse, others decode and then break a rule.
        EXPECT_THROW((void)load(document), std::exception) << document;
    }
    EXPECT_THROW((void)loadShippedRadar(FakeResourceRoot {}), std::exception);
}

TEST(ShippedRadarTest, AnUnknownKeyModeHasItsOwnText)
{
    RadarData radar;
    // Inserted directly, so the decoder plays no part and the message comes from the check itself.
    radar.charts.insertOrAssign("1:7:MX", RadarChart { 5, {} });
    try {
        checkShippedRadar(radar);
        ADD_FAILURE() << "accepted";
    } catch (const core::InvalidArgument& failure) {
        EXPECT_EQ(failure.message(), "未知雷达模式");
    }
}

TEST(ShippedRadarTest, HoldsAtMostTwentyFiveThousandCharts)
{
    RadarData radar;
    // The size is tested once per title and each title adds five charts, so the limit is met
    // exactly only if it is a multiple of five: 25,000 takes titles 0 to 4999.
    for (std::int32_t title = 0; radar.charts.size() < kMaxRadarCharts; ++title) {
        for (const char* pattern : { ":4:NM", ":4:HD", ":4:MX", ":4:SC", ":5:NM" }) {
            radar.charts.insertOrAssign(decimal(title) + pattern, RadarChart { 5, {} });
        }
    }
    EXPECT_NO_THROW(checkShippedRadar(radar));
    // No chart above has this key, so it adds an entry instead of overwriting one and puts the map
    // one over the limit.
    radar.charts.insertOrAssign("99999:8:SC", RadarChart { 5, {} });
    EXPECT_THROW(checkShippedRadar(radar), core::InvalidArgument);
}

} // namespace
} // namespace djmax
