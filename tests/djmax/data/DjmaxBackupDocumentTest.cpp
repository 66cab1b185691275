/*
 * Checks the backup document, an envelope of schema, player, kind, key mode and time around a JSON
 * payload. `fromHistory` and `fromSnapshot` build it, `history` and `snapshot` decode the payload
 * again, and `checked` tests the envelope and the payload against each other. Decoding tests just
 * the shape, so a document can be read and still fail `checked`. Most tests start from a valid
 * record, break one thing and compare the failure text.
 */
#include "djmax/data/DjmaxBackupDocument.h"

#include "BackupRecords.h"

#include "djmax/domain/SnapshotJson.h"

#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/text/Regex.h"

#include <charconv>
#include <functional>
#include <gtest/gtest.h>

namespace djmax {
namespace {

using core::json::Value;
using test::kPlayer;

DjmaxBackupDocument decode(const std::string& json)
{
    return core::json::decode(json, decodeDjmaxBackupDocument);
}

std::string encode(const DjmaxBackupDocument& document)
{
    return core::json::encode(document, encodeDjmaxBackupDocument);
}

/// The message of the failure `call` throws, with its kind.
std::string failureOf(const std::function<void()>& call)
{
    // The prefix records the exception type, so tests tell a bad kind from a failed requirement.
    // Exceptions that match neither handler leave this function and fail the test.
    try {
        call();
    } catch (const core::InvalidState& failure) {
        return "state: " + failure.message();
    } catch (const core::InvalidArgument& failure) {
        return "argument: " + failure.message();
    }
    return "passed";
}

std::string checkOf(const DjmaxBackupDocument& document)
{
    return failureOf([&] { (void)document.checked(); });
}

TEST(DjmaxBackupDocumentTest, TheSchemaIsOneWhenAbsentAndLeftOutWhileItIsOne)
{
    // The unknown key `extra` is dropped on reading and so is missing from the encoded text below.
    const DjmaxBackupDocument document = decode(
        R"({"player":4242,"kind":"history","button":4,"queriedAt":1000,"payload":{"userNo":4242},"extra":[1]})");
    EXPECT_EQ(document.schema, 1);
    EXPECT_EQ(
        encode(document), R"({"player":4242,"kind":"history","button":4,"queriedAt":1000,"payload":{"userNo":4242}})");
    DjmaxBackupDocument second = document;
    // Schema 2 can be written and read back; it is `checked` that refuses it, as a later test
    // shows.
    second.schema = 2;
    EXPECT_EQ(encode(second),
        R"({"schema":2,"player":4242,"kind":"history","button":4,"queriedAt":1000,"payload":{"userNo":4242}})");
    EXPECT_EQ(decode(encode(second)), second);
}

TEST(DjmaxBackupDocumentTest, AMissingKeyOrAWrongTypeFailsTheRead)
{
    // In turn: no player, no payload, a payload that is an array, a payload that is text, a player
    // given as text, a null schema and a fractional button. An absent schema means 1, but an
    // explicit null is an error.
    for (const char* json : {
             R"({"kind":"history","button":4,"queriedAt":1,"payload":{}})",
             R"({"player":1,"kind":"history","button":4,"queriedAt":1})",
             R"({"player":1,"kind":"history","button":4,"queriedAt":1,"payload":[]})",
             R"({"player":1,"kind":"history","button":4,"queriedAt":1,"payload":"{}"})",
             R"({"player":"1","kind":"history","button":4,"queriedAt":1,"payload":{}})",
             R"({"schema":null,"player":1,"kind":"history","button":4,"queriedAt":1,"payload":{}})",
             R"({"player":1,"kind":"history","button":4.5,"queriedAt":1,"payload":{}})",
         }) {
        EXPECT_THROW((void)decode(json), core::json::JsonError) << json;
    }
}

TEST(DjmaxBackupDocumentTest, RecordsBecomeDocumentsAndDecodeBack)
{
    const CurveSnapshot point = test::point(5, 1000);
    const DjmaxBackupDocument history = DjmaxBackupDocument::fromHistory(point);
    EXPECT_EQ(history.checked().history(), point);
    // Compares addresses: `checked` returns the document itself and not a copy, which lets a
    // caller chain the decoding call onto it.
    EXPECT_EQ(&history.checked(), &history);
    // The payload appears as JSON in the text form, and 100.0 keeps its decimal.
    EXPECT_EQ(history.toString(),
        R"(DjmaxBackupDocument(schema=1, player=4242, kind=history, button=5, queriedAt=1000, payload={"userNo":4242,)"
        R"("button":5,"conversion":7900.25,"accuracies":{"1:MX":99.5,"2:SC":100.0},"queriedAt":1000}))");

    const Snapshot snapshot = test::snapshot(8, 2000);
    const DjmaxBackupDocument latest = DjmaxBackupDocument::fromSnapshot(snapshot);
    EXPECT_EQ(checkOf(latest), "passed");
    EXPECT_EQ(latest.snapshot(), snapshot);
    EXPECT_EQ(latest.kind, "snapshot");
    EXPECT_EQ(latest.button, 8);
    EXPECT_EQ(latest.player, kPlayer);
}

TEST(DjmaxBackupDocumentTest, EqualityComparesPayloadTrees)
{
    // `b` has the keys of `a` in another order and is equal. `c` holds 1.0 and `d` the text "1"
    // where `a` holds 1, and both differ, so numbers are not compared by value alone.
    const DjmaxBackupDocument a
        = decode(R"({"player":1,"kind":"k","button":4,"queriedAt":1,"payload":{"a":1,"b":[true,null]}})");
    const DjmaxBackupDocument b
        = decode(R"({"player":1,"kind":"k","button":4,"queriedAt":1,"payload":{"b":[true,null],"a":1}})");
    const DjmaxBackupDocument c
        = decode(R"({"player":1,"kind":"k","button":4,"queriedAt":1,"payload":{"a":1.0,"b":[true,null]}})");
    const DjmaxBackupDocument d
        = decode(R"({"player":1,"kind":"k","button":4,"queriedAt":1,"payload":{"a":"1","b":[true,null]}})");
    EXPECT_EQ(a, b);
    // Equal documents need equal hashes, so the hash must not depend on key order either.
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
}

TEST(DjmaxBackupDocumentTest, CommonFieldsAreCheckedBeforeTheKind)
{
    const DjmaxBackupDocument valid = DjmaxBackupDocument::fromHistory(test::point(4, 1000));
    // The second case breaks both schema and kind. It still reports the failed requirement, which
    // proves that the common fields are tested first.
    const std::vector<std::pair<const char*, std::function<void(DjmaxBackupDocument&)>>> breaks {
        { "schema 2", [](DjmaxBackupDocument& d) { d.schema = 2; } },
        { "schema 2 with another kind",
            [](DjmaxBackupDocument& d) {
                d.schema = 2;
                d.kind = "other";
            } },
        { "player 0", [](DjmaxBackupDocument& d) { d.player = 0; } },
        { "button 7", [](DjmaxBackupDocument& d) { d.button = 7; } },
        { "queriedAt 0", [](DjmaxBackupDocument& d) { d.queriedAt = 0; } },
    };
    for (const auto& [name, change] : breaks) {
        // Each case changes a fresh copy, so one break cannot hide behind an earlier one.
        DjmaxBackupDocument document = valid;
        change(document);
        EXPECT_EQ(checkOf(document), "argument: Failed requirement.") << name;
    }
    // The kind is matched exactly: another case, a plural or empty text is refused with its own
    // message.
    for (const char* kind : { "History", "snapshots", "" }) {
        DjmaxBackupDocument document = valid;
        document.kind = kind;
        EXPECT_EQ(checkOf(document), "state: 备份类型无效") << kind;
    }
}

TEST(DjmaxBackupDocumentTest, HistoryPayloadsFollowTheirRules)
{
    const auto withPoint = [](const std::function<void(CurveSnapshot&)>& change) {
        CurveSnapshot point = test::point(4, 1000);
        change(point);
        // `fromHistory` fills the envelope from the changed point, so a changed button would agree
        // on both sides. The three assignments below restore the original envelope, and the
        // payload alone then disagrees with it.
        DjmaxBackupDocument document = DjmaxBackupDocument::fromHistory(point);
        document.button = 4;
        document.queriedAt = 1000;
        document.player = kPlayer;
        return checkOf(document);
    };
    EXPECT_EQ(withPoint([](CurveSnapshot& p) { p.button = 5; }), "argument: Failed requirement.");
    EXPECT_EQ(withPoint([](CurveSnapshot& p) { p.queriedAt = 999; }), "argument: Failed requirement.");
    EXPECT_EQ(withPoint([](CurveSnapshot& p) { p.userNo = 1; }), "argument: Failed requirement.");
    // The conversion may be absent, as the next line shows, but a present one must not be
    // negative.
    EXPECT_EQ(withPoint([](CurveSnapshot& p) { p.conversion = -0.5; }), "argument: Failed requirement.");
    EXPECT_EQ(withPoint([](CurveSnapshot& p) { p.conversion.reset(); }), "passed");
    EXPECT_EQ(withPoint([](CurveSnapshot& p) { p.accuracies = {}; }), "passed");
    for (const char* key : { "12:NM", "0:SC" }) {
        EXPECT_EQ(withPoint([&](CurveSnapshot& p) { p.accuracies.insertOrAssign(key, 50.0); }), "passed") << key;
    }
    // These fail for a lower-case difficulty, a title that is not a number, a missing title, a
    // wrong separator, a trailing blank and an unknown difficulty.
    for (const char* key : { "12:nm", "x:NM", ":NM", "12-NM", "12:NM ", "12:EX" }) {
        EXPECT_EQ(withPoint([&](CurveSnapshot& p) { p.accuracies.insertOrAssign(key, 50.0); }),
            "argument: Failed requirement.")
            << key;
    }
    // Both ends of the range are allowed; the loop below steps just outside them.
    for (const double accuracy : { 0.0, 100.0 }) {
        EXPECT_EQ(withPoint([&](CurveSnapshot& p) { p.accuracies.insertOrAssign("3:HD", accuracy); }), "passed")
            << accuracy;
    }
    for (const double accuracy : { -0.5, 100.0001 }) {
        EXPECT_EQ(withPoint([&](CurveSnapshot& p) { p.accuracies.insertOrAssign("3:HD", accuracy); }),
            "argument: Failed requirement.")
            << accuracy;
    }
}

TEST(DjmaxBackupDocumentTest, AHistoryPointCarriesAtMostFiftyThousandScores)
{
    CurveSnapshot point = test::point(4, 1000);
    // Drops the two accuracies that the helper adds, so the loop below ends with exactly 50,000
    // entries.
    point.accuracies = {};
    char key[16];
    for (std::int32_t title = 0; title < 50'000; ++title) {
        // `std::to_chars` writes no terminating zero, so the string is built from the start of the
        // buffer up to the returned end. The largest title, 49999, takes five of the ten
        // characters offered.
        point.accuracies.insertOrAssign(std::string(key, std::to_chars(key, key + 10, title).ptr) + ":NM", 90.0);
    }
    EXPECT_EQ(checkOf(DjmaxBackupDocument::fromHistory(point)), "passed");
    // This new key is entry 50,001, one above the limit; an existing key would merely replace its
    // value.
    point.accuracies.insertOrAssign("50000:NM", 90.0);
    EXPECT_EQ(checkOf(DjmaxBackupDocument::fromHistory(point)), "argument: Failed requirement.");
}

TEST(DjmaxBackupDocumentTest, SnapshotPayloadsFollowTheirRules)
{
    const auto withSnapshot = [](const std::function<void(Snapshot&)>& change) {
        Snapshot snapshot = test::snapshot(6, 1000);
        change(snapshot);
        // As with history points, the envelope is set back to the original values after building,
        // so a changed button, time or player shows up as a mismatch.
        DjmaxBackupDocument document = DjmaxBackupDocument::fromSnapshot(snapshot);
        document.button = 6;
        document.queriedAt = 1000;
        document.player = kPlayer;
        return checkOf(document);
    };
    EXPECT_EQ(withSnapshot([](Snapshot&) {}), "passed");
    // The DJ CLASS and the tier are optional. The cases below show that a part which is present
    // has to be marked successful, and that its numbers must not be negative.
    EXPECT_EQ(withSnapshot([](Snapshot& s) {
        s.djClass.reset();
        s.tier.reset();
    }),
        "passed");
    EXPECT_EQ(withSnapshot([](Snapshot& s) { s.queriedAt = 1; }), "argument: Failed requirement.");
    EXPECT_EQ(withSnapshot([](Snapshot& s) { s.scores.button = 4; }), "argument: Failed requirement.");
    EXPECT_EQ(withSnapshot([](Snapshot& s) { s.djClass->success = false; }), "argument: Failed requirement.");
    EXPECT_EQ(withSnapshot([](Snapshot& s) { s.djClass->userNo = 7; }), "argument: Failed requirement.");
    EXPECT_EQ(withSnapshot([](Snapshot& s) { s.djClass->djPowerConversion = -1.0; }), "argument: Failed requirement.");
    EXPECT_EQ(withSnapshot([](Snapshot& s) { s.tier->success = false; }), "argument: Failed requirement.");
    EXPECT_EQ(withSnapshot([](Snapshot& s) { s.tier->tierPoint = -1.0; }), "argument: Failed requirement.");
    // The helper makes two records, so a count of 3 contradicts the list.
    EXPECT_EQ(withSnapshot([](Snapshot& s) { s.scores.count = 3; }), "argument: Failed requirement.");
    // Both records now name title 1 on MX, with scores 99.5 and 12.0. The list still has two
    // entries, so the count check passes and the conflict is what fails.
    EXPECT_EQ(
        withSnapshot([](Snapshot& s) { s.scores.records[1] = test::record(1, 12.0); }), "argument: 成绩包含冲突记录");
}

TEST(DjmaxBackupDocumentTest, APayloadThatDoesNotDecodeFailsWithTheDecoderFailure)
{
    DjmaxBackupDocument document = DjmaxBackupDocument::fromHistory(test::point(4, 1000));
    // The kind is a known one but does not fit the history payload, so the failure comes from
    // decoding, and `checked` lets it through.
    document.kind = "snapshot";
    EXPECT_THROW((void)document.checked(), core::json::JsonError);
    EXPECT_THROW((void)document.snapshot(), core::json::JsonError);
}

TEST(DjmaxBackupDocumentTest, UndeclaredPayloadKeysAreIgnoredByTheCheckButSeenByEquality)
{
    const DjmaxBackupDocument plain = DjmaxBackupDocument::fromHistory(test::point(4, 1000));
    DjmaxBackupDocument extended = plain;
    // The added key stays in the payload tree. Decoding skips it, so the history is the same, but
    // document equality compares the whole tree and sees it.
    extended.payload.set("note", Value::string("from another build"));
    EXPECT_EQ(checkOf(extended), "passed");
    EXPECT_EQ(extended.history(), plain.history());
    EXPECT_NE(extended, plain);
}

TEST(DjmaxBackupDocumentTest, TheKeyCheckAgreesWithItsPattern)
{
    const core::text::Regex pattern(ACCURACY_KEY_PATTERN);
    // Expected results come from the pattern, so this list needs keys on both sides of each rule,
    // such as leading zeros, a second colon, a sign and a missing difficulty.
    for (const char* key : { "12:NM", "0:SC", "007:HD", "1:MX", "12:nm", "x:NM", ":NM", "12-NM", "12:NM ", "12:MXX",
             "1:2:MX", "12:", "-1:NM" }) {
        EXPECT_EQ(isAccuracyKey(key), pattern.matches(key)) << key;
    }
}

} // namespace
} // namespace djmax
