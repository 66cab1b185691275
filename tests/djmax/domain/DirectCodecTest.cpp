// The records read straight from the parser against their tree decoders: the same record or the
// same failure, and no detour through a tree for documents the records take.

#include "djmax/domain/PlayerJson.h"
#include "djmax/domain/SnapshotJson.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include "core/json/Codec.h"
#include "core/json/JsonError.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace djmax {
namespace {

using core::json::DirectCodec;
using core::json::WriteMode;

// Turns a decoding attempt into a value that can be compared: index 0 holds the record, index 1
// the message of the JsonError. Other exceptions pass through and fail the test.
template <class T> std::variant<T, std::string> outcome(const std::function<T()>& decode)
{
    try {
        return decode();
    } catch (const core::json::JsonError& error) {
        return std::string(error.what());
    }
}

// Reads `text` both ways and expects the same outcome; returns whether the direct reader took it.
template <class T> bool expectSameReading(const std::string& text, DirectCodec<T> codec)
{
    // The reference path: the text is parsed into a tree first, and syntax errors are thrown
    // inside the same lambda, so they are compared as well.
    const auto fromTree = outcome<T>([&] { return codec.decode(core::json::parse(text)); });
    // Given a DirectCodec, decode may use the direct reader and turn to the tree decoder when that
    // reader gives up. Callers must not be able to tell which one produced the result.
    const auto direct = outcome<T>([&] { return core::json::decode(text, codec); });
    EXPECT_EQ(direct.index(), fromTree.index()) << text.substr(0, 300);
    // Without this check std::get would throw when one side gave a record and the other a message.
    if (direct.index() == fromTree.index()) {
        if (const T* value = std::get_if<T>(&direct)) {
            EXPECT_TRUE(*value == std::get<T>(fromTree)) << text.substr(0, 300);
        } else {
            EXPECT_EQ(std::get<std::string>(direct), std::get<std::string>(fromTree));
        }
    }
    // The outcome alone can't show which way was taken, so the text is read once more with a
    // fallback that records its own call.
    bool fellBack = false;
    try {
        (void)core::json::readDirect(text, codec.read, [&](const core::json::Value& tree) {
            fellBack = true;
            return codec.decode(tree);
        });
    } catch (const core::json::JsonError&) {
        // A text that ends in an error counts as not read directly, whether the error came before
        // the fallback or out of it.
        fellBack = true;
    }
    return !fellBack;
}

// Each codec pairs the direct reader with the tree decoder of the same record; the comparison
// means nothing if the two belong to different types.
constexpr DirectCodec<Snapshot> kSnapshot { readSnapshot, decodeSnapshot };
constexpr DirectCodec<CurveSnapshot> kCurve { readCurveSnapshot, decodeCurveSnapshot };
constexpr DirectCodec<Scores> kScores { readScores, decodeScores };
constexpr DirectCodec<Tier> kTier { readTier, decodeTier };
constexpr DirectCodec<DjClass> kDjClass { readDjClass, decodeDjClass };
constexpr DirectCodec<Identity> kIdentity { readIdentity, decodeIdentity };

// Covers the texts that the program's own encoders produce. WriteDefaults adds keys that
// OmitDefaults leaves out, so both forms must be taken without a fallback.
TEST(DirectCodec, StoredRecordsReadDirectlyInEveryWriteMode)
{
    const testing_support::DjmaxFixture& fixture = testing_support::DjmaxFixture::shared();
    for (const WriteMode mode : { WriteMode::OmitDefaults, WriteMode::WriteDefaults }) {
        for (const std::int32_t button : { 4, 5, 6, 8 }) {
            Snapshot snapshot = fixture.snapshot(button);
            // The class and the tier are set by hand, each with its last field empty, so that
            // nested records with an absent value are part of the text.
            snapshot.djClass = DjClass { true, 7, "Kite", 8123.5, 8200.25, "PRO DJ III", std::nullopt };
            snapshot.tier = Tier { true, 7, "Kite", 8100.5, TierName { "Gold", 8000.0, "G1" }, std::nullopt };
            EXPECT_TRUE(expectSameReading(core::json::encode(snapshot, encodeSnapshot, mode), kSnapshot));
            // The curve point is derived from the same snapshot and has its own pair of readers,
            // so it is checked separately.
            const CurveSnapshot point = Snapshot::toCurveSnapshot(snapshot);
            EXPECT_TRUE(expectSameReading(core::json::encode(point, encodeCurveSnapshot, mode), kCurve));
        }
    }
}

// The flag direct states whether the text must be read without a fallback. It says nothing about
// success: a text with false may still decode through the tree.
struct Variant {
    const char* name;
    std::string text;
    bool direct;
};

// Puts one record into an otherwise valid reply, so that a fallback can be traced to the record.
// The record is inserted as raw text and may be malformed.
std::string scoresWith(const std::string& record)
{
    return R"({"success":true,"userNo":7,"nickname":"Kite","button":4,"count":1,"records":[)" + record + "]}";
}

// A complete record with some optional fields left out, reused for the plain, truncated and
// trailing cases.
const std::string kRecord
    = R"({"title":12,"pattern":"MX","level":11,"score":99.87,"maxCombo":false,"djpower":240.5,"floorName":"12.5"})";

class ScoresVariants : public testing::TestWithParam<Variant> { };

TEST_P(ScoresVariants, ReadAsTheTreeDecoderReadsThem)
{
    // The call already compares both readings; this line adds the check on the way taken.
    EXPECT_EQ(expectSameReading(GetParam().text, kScores), GetParam().direct);
}

// The direct reader must cope with unknown nested values, nulls in optional fields, escapes and
// repeated keys. An integer may have an exponent, as in 1E1 for 10, but a point sends it to the
// tree: 1.2e1 falls back although it equals 12. A wrong first value falls back even if a later
// duplicate is usable. The truncated text keeps 90 characters, 13 of them from the record, and so
// ends at the opening quote of its second key. Trailing content is noticed only after a complete
// record.
INSTANTIATE_TEST_SUITE_P(Documents, ScoresVariants,
    testing::Values(Variant { "plain", scoresWith(kRecord), true },
        Variant { "nullsAndUnknownKeys",
            scoresWith(
                R"({"level":1,"title":3,"x":{"y":[1,{"z":null}]},"pattern":"NM","score":100,"maxCombo":true,)"
                R"("djpower":null,"newTab":false,"floor":null,"rating":150,"updatedAt":"2025-04-10T10:57:53.000Z"})"),
            true },
        Variant { "escapedNickname",
            R"({"success":true,"userNo":7,"nickname":"K\u00edte \"2\"","button":4,"count":0,"records":[]})", true },
        Variant { "wholeNumbersWithExponents",
            scoresWith(R"({"title":12e0,"pattern":"MX","level":1E1,"score":9987e-2,"maxCombo":false})"), true },
        Variant { "pointWithExponent",
            scoresWith(R"({"title":1.2e1,"pattern":"MX","level":11,"score":1,"maxCombo":false})"), false },
        Variant { "repeatedKeyLastWins",
            scoresWith(R"({"title":1,"title":2,"pattern":"MX","level":3,"score":1,"maxCombo":true})"), true },
        Variant { "repeatedKeyFirstWrong",
            scoresWith(R"({"title":"1","title":2,"pattern":"MX","level":3,"score":1,"maxCombo":true})"), false },
        Variant { "missingRequired", scoresWith(R"({"title":1,"pattern":"MX","level":3,"score":1})"), false },
        Variant {
            "nullRequired", scoresWith(R"({"title":1,"pattern":null,"level":3,"score":1,"maxCombo":true})"), false },
        Variant {
            "wrongType", scoresWith(R"({"title":1,"pattern":"MX","level":3,"score":"1","maxCombo":true})"), false },
        Variant {
            "fraction", scoresWith(R"({"title":1.5,"pattern":"MX","level":3,"score":1,"maxCombo":true})"), false },
        Variant { "outOfRange",
            scoresWith(R"({"title":2147483648,"pattern":"MX","level":3,"score":1,"maxCombo":true})"), false },
        Variant { "recordsNotAList", R"({"success":true,"userNo":7,"nickname":"K","button":4,"count":0,"records":{}})",
            false },
        Variant { "badUnknownValue",
            scoresWith(R"({"title":1,"pattern":"MX","level":3,"score":1,"maxCombo":true,"x":[nul]})"), false },
        Variant { "truncated", scoresWith(kRecord).substr(0, 90), false },
        Variant { "trailingContent", scoresWith(kRecord) + "]", false }),
    [](const testing::TestParamInfo<Variant>& tested) { return std::string(tested.param.name); });

TEST(DirectCodec, PlayerRepliesReadDirectly)
{
    // The unknown array must be skipped without building a tree.
    EXPECT_TRUE(
        expectSameReading<Identity>(R"({"success":true,"userNo":12,"nickname":"Kite","extra":[1]})", kIdentity));
    EXPECT_TRUE(expectSameReading<DjClass>(
        R"({"success":true,"userNo":12,"nickname":"Kite","djPowerSum":8123.5,"djPowerConversion":8200.25,"djClass":"PRO DJ III"})",
        kDjClass));
    EXPECT_TRUE(expectSameReading<Tier>(
        R"({"success":true,"userNo":12,"tierPoint":8100.5,"tier":{"name":"Gold","rating":8000},"next":null})", kTier));
    // An empty "next" is no tier name: both refuse it, and the archive reply rules take over.
    EXPECT_FALSE(expectSameReading<Tier>(
        R"({"success":true,"userNo":12,"tierPoint":8100.5,"tier":{"name":"Gold","rating":8000},"next":{}})", kTier));
}

} // namespace
} // namespace djmax
