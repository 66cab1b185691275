/*
 * Pins the JSON form of songs, the catalog, catalog changes and supplements by decoding literal
 * texts, checking fields and encoding the result again. Encoded text is compared as a whole
 * string, so key order, omitted defaults and unescaped Korean or Chinese characters all count. Bad
 * input has to surface as JsonError. One case takes its data from the shared fixture, so that a
 * complete catalog also goes through both directions.
 */
#include "djmax/domain/CatalogJson.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace djmax {
namespace {

using core::json::decode;
using core::json::encode;
using core::json::JsonError;

TEST(SongJson, ReadsChartsInDocumentOrderAndIgnoresUnknownKeys)
{
    // 6B stands before 4B and SC before NM, the reverse of sorted order, so a container that
    // sorted its keys would fail the order checks below.
    const Song song = decode(R"({"title":7,"name":"비상","composer":"M","dlcCode":"R","dlc":"RESPECT","newTab":true,
        "patterns":{"6B":{"SC":{"level":12,"floor":125,"floorName":"12.5"},"NM":{"level":4,"floor":null}},"4B":{}}})",
        decodeSong);
    EXPECT_EQ(song.title, 7);
    EXPECT_TRUE(song.newTab);
    std::vector<std::string> modes;
    for (const auto& [mode, charts] : song.patterns) {
        modes.push_back(mode);
    }
    EXPECT_EQ(modes, (std::vector<std::string> { "6B", "4B" }));
    EXPECT_EQ(song.patterns.find("6B")->begin()->first, "SC");
    EXPECT_EQ(*song.chart(6, "SC"), (Pattern { 12, 125, "12.5" }));
    EXPECT_EQ(*song.chart(6, "NM"), (Pattern { 4 }));
    // The unknown key dlc and the null floor of NM are gone from the output, but the empty 4B
    // object stays: a key mode without charts is still content.
    EXPECT_EQ(encode(song, encodeSong),
        R"({"title":7,"name":"비상","composer":"M","dlcCode":"R","newTab":true,)"
        R"("patterns":{"6B":{"SC":{"level":12,"floor":125,"floorName":"12.5"},"NM":{"level":4}},"4B":{}}})");
}

TEST(SongJson, RefusesMissingKeysAndWrongTypes)
{
    // Each text has one fault: newTab missing, title as a string, a fractional floor, a null name,
    // and a title one above the largest signed 32-bit value, 2147483647.
    const char* broken[] = {
        R"({"title":7,"name":"n","composer":"c","dlcCode":"R","patterns":{}})",
        R"({"title":"7","name":"n","composer":"c","dlcCode":"R","newTab":false,"patterns":{}})",
        R"({"title":7,"name":"n","composer":"c","dlcCode":"R","newTab":false,"patterns":{"4B":{"NM":{"level":4,"floor":5.3}}}})",
        R"({"title":7,"name":null,"composer":"c","dlcCode":"R","newTab":false,"patterns":{}})",
        R"({"title":2147483648,"name":"n","composer":"c","dlcCode":"R","newTab":false,"patterns":{}})",
    };
    for (const char* text : broken) {
        EXPECT_THROW((void)decode(text, decodeSong), JsonError) << text;
    }
}

TEST(CatalogJson, CheckedAtDefaultsToZeroAndIsLeftOutAtZero)
{
    const Catalog catalog
        = decode(R"({"songs":[],"packs":[{"dlcCode":"R","dlcName":"RESPECT","ymdt":null}]})", decodeCatalog);
    EXPECT_EQ(catalog.checkedAt, 0);
    EXPECT_EQ(catalog.packs[0], (Pack { "R", "RESPECT", std::nullopt }));
    // In the default write mode the null ymdt and the zero checkedAt disappear, while the empty
    // songs list is still written.
    EXPECT_EQ(encode(catalog, encodeCatalog), R"({"songs":[],"packs":[{"dlcCode":"R","dlcName":"RESPECT"}]})");
    EXPECT_EQ(encode(catalog, encodeCatalog, core::json::WriteMode::WriteDefaults),
        R"({"songs":[],"packs":[{"dlcCode":"R","dlcName":"RESPECT","ymdt":null}],"checkedAt":0})");
}

TEST(CatalogJson, TheGeneratedCatalogSurvivesARoundTrip)
{
    const Catalog& catalog = testing_support::DjmaxFixture::shared().catalog;
    EXPECT_EQ(decode(encode(catalog, encodeCatalog), decodeCatalog), catalog);
}

TEST(CatalogChangeJson, NeedsEveryKey)
{
    const CatalogChange change { 3, "曲名", "—", "New", 99 };
    const std::string text = encode(change, encodeCatalogChange);
    EXPECT_EQ(text, R"({"title":3,"label":"曲名","before":"—","after":"New","discoveredAt":99})");
    EXPECT_EQ(decode(text, decodeCatalogChange), change);
    // Only discoveredAt is missing here, which shows that this record has no default to fall back
    // on, unlike checkedAt in the catalog.
    EXPECT_THROW((void)decode(R"({"title":3,"label":"x","before":"a","after":"b"})", decodeCatalogChange), JsonError);
}

TEST(SupplementJson, DefaultSourceIsReadWhenMissingAndLeftOutWhenWritten)
{
    const Supplement supplement
        = decode(R"({"sourceId":5,"bpm":"180","duration":"2:01","notes":{"4":[0,612,1024]},"koreanName":"비상"})",
            decodeSupplement);
    EXPECT_EQ(supplement.source, "EZ2PATTERN · 2026-10-13");
    // HD is the second difficulty, so it reads the second count in the list for key mode 4.
    EXPECT_EQ(supplement.note(4, "HD"), 612);
    EXPECT_EQ(encode(supplement, encodeSupplement),
        R"({"sourceId":5,"bpm":"180","duration":"2:01","notes":{"4":[0,612,1024]},"koreanName":"비상"})");
    Supplement other = supplement;
    other.source = "elsewhere";
    // A source other than the default has to be written, or decoding would put the default back
    // and the two records would differ.
    EXPECT_EQ(decode(encode(other, encodeSupplement), decodeSupplement), other);
    EXPECT_THROW(
        (void)decode(R"({"sourceId":5,"bpm":"1","duration":"1","notes":{"4":["612"]}})", decodeSupplement), JsonError);
}

} // namespace
} // namespace djmax
