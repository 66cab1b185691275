/*
 * Runs player data through the JSON codecs in both directions: score records, score lists, DJ
 * class, tier and identity. Expected output is compared as whole strings, so key order, omitted
 * keys and the way doubles are printed count as much as the values. Input that a decoder must
 * refuse is expected to end in JsonError.
 */
#include "djmax/domain/PlayerJson.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"

#include <gtest/gtest.h>

#include <string>

namespace djmax {
namespace {

using core::json::decode;
using core::json::encode;
using core::json::JsonError;

TEST(RecordJson, OptionalFieldsReadAbsentWhenMissingOrNullAndAreLeftOut)
{
    // Mixes three ways for a field to be unusable: djpower is null, floor and others are missing,
    // and extra is unknown. Decoding accepts them, and encoding writes none of them back.
    const Record record = decode(
        R"({"title":12,"pattern":"MX","level":13,"score":99.87,"maxCombo":false,"djpower":null,"newTab":true,"extra":1})",
        decodeRecord);
    EXPECT_FALSE(record.djpower);
    EXPECT_EQ(record.newTab, true);
    EXPECT_EQ(encode(record, encodeRecord),
        R"({"title":12,"pattern":"MX","level":13,"score":99.87,"maxCombo":false,"newTab":true})");
}

TEST(RecordJson, EveryFieldRoundTripsWithIntegralScoresWrittenAsDoubles)
{
    // The values are positional and follow the field order of Record. Title 0 and newTab false are
    // deliberate edge values: a zero or false that is present must still be written, unlike an
    // absent optional.
    const Record record { 0, "SC", 15, 100.0, true, 99.99, 99.99, false, 155, "15.5", 312.5, "2024-01-02T03:04:05Z" };
    const std::string text = encode(record, encodeRecord);
    EXPECT_EQ(text,
        R"({"title":0,"pattern":"SC","level":15,"score":100.0,"maxCombo":true,"djpower":99.99,"maxDjpower":99.99,)"
        R"("newTab":false,"floor":155,"floorName":"15.5","rating":312.5,"updatedAt":"2024-01-02T03:04:05Z"})");
    EXPECT_EQ(decode(text, decodeRecord), record);
    // A whole number is a valid double.
    EXPECT_EQ(decode(R"({"title":1,"pattern":"NM","level":1,"score":100,"maxCombo":true})", decodeRecord).score, 100.0);
}

TEST(RecordJson, RefusesCoercions)
{
    // One fault per text: a fractional level, a quoted score, a quoted maxCombo and a missing
    // maxCombo.
    const char* broken[] = {
        R"({"title":1,"pattern":"NM","level":1.5,"score":1,"maxCombo":true})",
        R"({"title":1,"pattern":"NM","level":1,"score":"99.5","maxCombo":true})",
        R"({"title":1,"pattern":"NM","level":1,"score":99.5,"maxCombo":"true"})",
        R"({"title":1,"pattern":"NM","level":1,"score":99.5})",
    };
    for (const char* text : broken) {
        EXPECT_THROW((void)decode(text, decodeRecord), JsonError) << text;
    }
}

TEST(ScoresJson, NeedsCountAndKeepsRecordOrder)
{
    // All keys but count are present, so the missing count alone must cause the refusal.
    EXPECT_THROW(
        (void)decode(R"({"success":true,"userNo":1,"nickname":"n","button":4,"records":[]})", decodeScores), JsonError);
    // The userNo is 2^53 + 1, which a double cannot hold; a detour through double would give
    // 9007199254740992. Title 2 stands before title 1, so sorting the records would show.
    const Scores scores
        = decode(R"({"success":true,"userNo":9007199254740993,"nickname":"n","button":4,"count":2,"records":[
        {"title":2,"pattern":"HD","level":9,"score":98.0,"maxCombo":false},
        {"title":1,"pattern":"NM","level":3,"score":99.0,"maxCombo":true}]})",
            decodeScores);
    EXPECT_EQ(scores.userNo, 9007199254740993);
    ASSERT_EQ(scores.records.size(), 2U);
    EXPECT_EQ(scores.records[0].key(), "2:HD");
    EXPECT_EQ(decode(encode(scores, encodeScores), decodeScores), scores);
}

TEST(DjClassJson, KeepsTheCaseOfMaxDjPower)
{
    // The input spells the key maxDjpower, as a record does, while this codec writes maxDjPower.
    // The lookup is case-sensitive, so the value 1.0 is ignored and the field stays empty.
    const DjClass dj
        = decode(R"({"success":true,"userNo":3,"nickname":"n","djPowerSum":8000.5,"djPowerConversion":9123.4,
        "djClass":"SUPERSTAR I","maxDjpower":1.0})",
            decodeDjClass);
    EXPECT_FALSE(dj.maxDjPower);
    const DjClass withMax { true, 3, "n", 8000.5, 9123.4, "SUPERSTAR I", 8769.2 };
    EXPECT_EQ(encode(withMax, encodeDjClass),
        R"({"success":true,"userNo":3,"nickname":"n","djPowerSum":8000.5,"djPowerConversion":9123.4,"djClass":"SUPERSTAR I","maxDjPower":8769.2})");
}

TEST(TierJson, NicknameAndNextAreOptionalButANextTierNeedsAName)
{
    const Tier tier = decode(
        R"({"success":true,"userNo":3,"tierPoint":5210.5,"tier":{"name":"Gold III","rating":5000}})", decodeTier);
    EXPECT_FALSE(tier.nickname);
    EXPECT_FALSE(tier.next);
    EXPECT_EQ(tier.tier, (TierName { "Gold III", 5000.0, std::nullopt }));
    EXPECT_EQ(encode(tier, encodeTier),
        R"({"success":true,"userNo":3,"tierPoint":5210.5,"tier":{"name":"Gold III","rating":5000.0}})");
    // A missing next is fine, but an empty object in its place is a tier without a name and must
    // throw.
    EXPECT_THROW((void)decode(R"({"success":true,"userNo":3,"tierPoint":1,"tier":{"name":"G","rating":1},"next":{}})",
                     decodeTier),
        JsonError);
}

TEST(IdentityJson, NeedsAllThreeKeys)
{
    EXPECT_EQ(decode(R"({"success":true,"userNo":77,"nickname":"테스터"})", decodeIdentity),
        (Identity { true, 77, "테스터" }));
    EXPECT_THROW((void)decode(R"({"success":true,"userNo":77})", decodeIdentity), JsonError);
}

} // namespace
} // namespace djmax
