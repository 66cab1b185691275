/*
 * Checks the JSON form that holds a catalog together with its change list. Decoding and encoding
 * must give back the same text and an equal value, and a document that lacks a required part is
 * refused as a whole instead of being read in part. Unknown keys and a missing `checkedAt` are
 * tolerated.
 */
#include "djmax/data/CatalogEnvelope.h"

#include "core/json/Codec.h"
#include "core/json/JsonError.h"

#include <gtest/gtest.h>

namespace djmax {
namespace {

// Written without spaces and in the encoder's key order, because the round trip compares the
// encoded text with it character by character.
constexpr const char* kDocument
    = R"({"catalog":{"songs":[{"title":3,"name":"Neon","composer":"Kite","dlcCode":"R",)"
      R"("newTab":false,"patterns":{"4B":{"SC":{"level":12,"floor":123,"floorName":"12.3"}}}}],)"
      R"("packs":[{"dlcCode":"R","dlcName":"RESPECT"}],"checkedAt":1700},)"
      R"("changes":[{"title":3,"label":"新增曲目","before":"—","after":"Neon","discoveredAt":1700}]})";

TEST(CatalogEnvelopeTest, TheDocumentRoundTrips)
{
    const CatalogEnvelope envelope = core::json::decode(kDocument, decodeCatalogEnvelope);
    ASSERT_EQ(envelope.catalog.songs.size(), 1U);
    EXPECT_EQ(envelope.changes.front().label, "新增曲目");
    EXPECT_EQ(core::json::encode(envelope, encodeCatalogEnvelope), kDocument);
    EXPECT_EQ(core::json::decode(core::json::encode(envelope, encodeCatalogEnvelope), decodeCatalogEnvelope), envelope);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix of
    // the text form.
    EXPECT_EQ(envelope.toString().rfind("CatalogEnvelope(catalog=Catalog(songs=[Song(title=3", 0), 0U);
}

TEST(CatalogEnvelopeTest, ADocumentMissingAPartDoesNotDecodeAtAll)
{
    // In turn these lack the changes, the catalog, the `discoveredAt` of a row, and the packs.
    for (const char* json : {
             R"({"catalog":{"songs":[],"packs":[]}})",
             R"({"changes":[]})",
             R"({"catalog":{"songs":[],"packs":[]},"changes":[{"title":1,"label":"曲名","before":"a","after":"b"}]})",
             R"({"catalog":{"songs":[]},"changes":[]})",
         }) {
        EXPECT_THROW((void)core::json::decode(json, decodeCatalogEnvelope), core::json::JsonError) << json;
    }
}

TEST(CatalogEnvelopeTest, CheckedAtDefaultsToZeroAndUnknownKeysAreIgnored)
{
    const CatalogEnvelope envelope = core::json::decode(
        R"({"v":2,"catalog":{"songs":[],"packs":[],"etag":"x"},"changes":[]})", decodeCatalogEnvelope);
    EXPECT_EQ(envelope, CatalogEnvelope {});
    // A `checkedAt` of zero is left out when writing, and the ignored keys `v` and `etag` do not
    // come back.
    EXPECT_EQ(
        core::json::encode(envelope, encodeCatalogEnvelope), R"({"catalog":{"songs":[],"packs":[]},"changes":[]})");
}

} // namespace
} // namespace djmax
