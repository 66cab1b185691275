/*
 * Pins the JSON text of Snapshot and of the smaller CurveSnapshot that toCurveSnapshot() derives
 * from it. Some tests encode and decode again to compare values; others compare the text itself,
 * since key order, number format and omitted keys matter to stored data. One hand-built snapshot
 * gathers the awkward values and is compared literally; the large generated ones are compared by
 * length and hash.
 */
#include "djmax/domain/SnapshotJson.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace djmax {
namespace {

using core::json::decode;
using core::json::encode;
using core::json::JsonError;

TEST(SnapshotJson, WithoutDjClassAndTierHoldsOnlyScoresAndTime)
{
    // Absent parts leave out their key instead of writing null. The curve point's conversion comes
    // from djClass, so without it that key is missing too.
    const Snapshot snapshot { Scores { true, 5, "n", 8, 0, {} }, std::nullopt, std::nullopt, 1700000000000 };
    EXPECT_EQ(encode(snapshot, encodeSnapshot),
        R"({"scores":{"success":true,"userNo":5,"nickname":"n","button":8,"count":0,"records":[]},"queriedAt":1700000000000})");
    const CurveSnapshot point = Snapshot::toCurveSnapshot(snapshot);
    EXPECT_EQ(
        encode(point, encodeCurveSnapshot), R"({"userNo":5,"button":8,"accuracies":{},"queriedAt":1700000000000})");
}

TEST(SnapshotJson, TheGeneratedSnapshotsSurviveARoundTrip)
{
    for (const Snapshot& snapshot : testing_support::DjmaxFixture::shared().snapshots) {
        // A round trip proves only that encoder and decoder agree; a format change made in both
        // would pass here and is caught by the byte-for-byte tests.
        EXPECT_EQ(decode(encode(snapshot, encodeSnapshot), decodeSnapshot), snapshot);
        const CurveSnapshot point = Snapshot::toCurveSnapshot(snapshot);
        EXPECT_EQ(decode(encode(point, encodeCurveSnapshot), decodeCurveSnapshot), point);
    }
}

TEST(CurveSnapshotJson, KeepsTheOrderOfAccuracies)
{
    // The unknown key note is skipped, the integer 100 is read as a double and written back as
    // 100.0, and 9:SC stays ahead of 1:NM, so the entries are not sorted.
    const CurveSnapshot point = decode(
        R"({"userNo":5,"button":4,"conversion":9000.25,"accuracies":{"9:SC":99.5,"1:NM":100},"queriedAt":3,"note":"x"})",
        decodeCurveSnapshot);
    EXPECT_EQ(point.conversion, 9000.25);
    EXPECT_EQ(point.accuracies.begin()->first, "9:SC");
    EXPECT_EQ(encode(point, encodeCurveSnapshot),
        R"({"userNo":5,"button":4,"conversion":9000.25,"accuracies":{"9:SC":99.5,"1:NM":100.0},"queriedAt":3})");
}

TEST(CurveSnapshotJson, NeedsAccuraciesAndTime)
{
    EXPECT_THROW((void)decode(R"({"userNo":5,"button":4,"queriedAt":3})", decodeCurveSnapshot), JsonError);
    EXPECT_THROW((void)decode(R"({"userNo":5,"button":4,"accuracies":{}})", decodeCurveSnapshot), JsonError);
}

// The stored form of a snapshot and its history point, byte for byte: stored rows are read back by
// every later version of the app, so the text written for the same data never drifts. The records
// cover every optional field present and absent, texts to escape or repair, and the number forms.
Snapshot storedFormSnapshot()
{
    Record full { 1042, "SC", 15, 99.85, true, 287.0625, 300.0, true, 14, "14F \"top\"\\", 12.5,
        "2025-05-31T23:59:59.000Z" };
    Record bare { 7, "NM", 1, 0.0, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt };
    // Encoding does not validate: level -3 is written although Scores::checked() refuses even 0.
    // The floor is spelled -2147483647 - 1 because 2147483648 does not fit in a 32-bit int. In the
    // last text, 0xFF and the broken pair 0xE0 0x80 are not valid UTF-8 and come out as three
    // replacement characters.
    Record numbers { 2147483647, "MX", -3, -0.0, false, 0.1 + 0.2, 1e-4, false, -2147483647 - 1, "", 123456.789,
        "\x01\t\n\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5\xFF\xE0\x80" };
    // Brackets the switch to exponents: 9999999.999 stays plain and 1e7 becomes 1.0E7. 5e-324 is
    // the smallest positive double and is written 4.9E-324.
    Record magnitudes { 3, "HD", 8, 1e7, true, 9999999.999, 5e-324, std::nullopt, 0, "층 4", 1.7976931348623157e308,
        std::nullopt };
    // At the lower end 0.001 stays plain, while 0.000999 becomes 9.99E-4.
    Record fractions { 4, "SC", 12, 100.0 / 3.0, false, 0.001, 0.000999, std::nullopt, std::nullopt, std::nullopt,
        -1234.5, std::nullopt };
    Scores scores { true, 4242, "플레이어 \"one\"", 4, 5, { full, bare, numbers, magnitudes, fractions } };
    DjClass djClass { true, 4242, "플레이어 \"one\"", 8123.456, 9876.54321, "BEGINNER\u00a0III", 301.25 };
    Tier tier { true, 4242, std::nullopt, 7654.3, TierName { "Gold", 7000.0, "G2" },
        TierName { "Platinum", 8000.0, std::nullopt } };
    return Snapshot { scores, djClass, tier, 1748736000000 };
}

TEST(SnapshotJson, KeepsTheStoredFormByteForByte)
{
    const Snapshot snapshot = storedFormSnapshot();
    EXPECT_EQ(encode(snapshot, encodeSnapshot),
        std::string(
            R"({"scores":{"success":true,"userNo":4242,"nickname":"플레이어 \"one\"","button":4,"count":5,"records":[{"title":1042,"pattern":"SC","level":15,"score":99.85,"maxCombo":true,"djpower":287.0625,"maxDjpower":300.0,"newTab":true,"floor":14,"floorName":"14F \"top\"\\","rating":12.5,"updatedAt":"2025-05-31T23:59:59.000Z")"
            R"(},{"title":7,"pattern":"NM","level":1,"score":0.0,"maxCombo":false)"
            R"(},{"title":2147483647,"pattern":"MX","level":-3,"score":-0.0,"maxCombo":false,"djpower":0.30000000000000004,"maxDjpower":1.0E-4,"newTab":false,"floor":-2147483648,"floorName":"","rating":123456.789,"updatedAt":"\u0001\t\né€🎵���")"
            R"(},{"title":3,"pattern":"HD","level":8,"score":1.0E7,"maxCombo":true,"djpower":9999999.999,"maxDjpower":4.9E-324,"floor":0,"floorName":"층 4","rating":1.7976931348623157E308)"
            R"(},{"title":4,"pattern":"SC","level":12,"score":33.333333333333336,"maxCombo":false,"djpower":0.001,"maxDjpower":9.99E-4,"rating":-1234.5}]},"djClass":{"success":true,"userNo":4242,"nickname":"플레이어 \"one\"","djPowerSum":8123.456,"djPowerConversion":9876.54321,"djClass":"BEGINNER III","maxDjPower":301.25},"tier":{"success":true,"userNo":4242,"tierPoint":7654.3,"tier":{"name":"Gold","rating":7000.0,"code":"G2"},"next":{"name":"Platinum","rating":8000.0}},"queriedAt":1748736000000})"));
    // The conversion is djClass's 9876.54321, and each accuracy is a record's score under its
    // title:pattern key, in record order.
    EXPECT_EQ(encode(Snapshot::toCurveSnapshot(snapshot), encodeCurveSnapshot),
        std::string(
            R"({"userNo":4242,"button":4,"conversion":9876.54321,"accuracies":{"1042:SC":99.85,"7:NM":0.0,"2147483647:MX":-0.0,"3:HD":1.0E7,"4:SC":33.333333333333336},"queriedAt":1748736000000})"));
}

// The generated player's snapshots, thousands of realistic records, by length and digest.
TEST(SnapshotJson, KeepsTheStoredFormOfTheGeneratedSnapshots)
{
    // 64-bit FNV-1a: xor first, then multiply, with unsigned overflow wrapping modulo 2^64.
    // Without the cast to unsigned char, bytes from 0x80 up would be sign-extended where char is
    // signed and change the hash.
    const auto digest = [](std::string_view text) {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
        return hash;
    };
    std::vector<std::pair<std::size_t, std::uint64_t>> forms;
    for (const Snapshot& snapshot : testing_support::DjmaxFixture::shared().snapshots) {
        const std::string text = encode(snapshot, encodeSnapshot);
        const std::string point = encode(Snapshot::toCurveSnapshot(snapshot), encodeCurveSnapshot);
        forms.emplace_back(text.size(), digest(text));
        forms.emplace_back(point.size(), digest(point));
    }
    // Two pairs per snapshot, the full text and then its curve point, so four snapshots in fixture
    // order give eight. Changing the generated data changes these numbers just as a change in the
    // encoder does.
    const std::vector<std::pair<std::size_t, std::uint64_t>> expected { { 580022, 11358973937599192827ULL },
        { 49176, 5464116940704518361ULL }, { 426133, 9984859459076299078ULL }, { 36335, 16068033220151405585ULL },
        { 350277, 2094487086763706107ULL }, { 29716, 18330156949907646903ULL }, { 233109, 17309765879610043079ULL },
        { 19737, 4934376279296989887ULL } };
    EXPECT_EQ(forms, expected);
}

} // namespace
} // namespace djmax
