/*
 * Moves snapshots and their history points between JSON and the domain structs. There are two ways
 * in: the read functions pull fields straight off a Cursor, and the decode functions pick the same
 * fields out of a parsed Value tree. The encode functions write those fields under the same names,
 * so a renamed field has to change in all three forms at once. On both ways in, the accuracies
 * become two parallel lists, keys and scores, which ChartScores::fromSequence joins.
 */
#include "djmax/domain/SnapshotJson.h"

#include "core/json/Decoding.h"
#include "core/json/FieldList.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "djmax/domain/PlayerJson.h"

#include <string_view>
#include <utility>
#include <vector>

namespace djmax {

using core::json::Cursor;
using core::json::FieldList;
using core::json::Nullable;
using core::json::ObjectReader;
using core::json::ObjectWriter;
using core::json::Required;
using core::json::Value;

namespace {

// The scores are gathered first and the keys compared with the table of the point read before:
// a history repeats the same thousands of chart keys row after row. Keys stay where the reader
// found them (in the document, or unescaped in the parser's string buffer) until it is read.
ChartScores readAccuracies(Cursor& in)
{
    // Thread-local so that the capacity survives from row to row. The views left over from an
    // earlier call may point at text that is gone, so both lists are cleared before anything reads
    // them.
    thread_local std::vector<std::string_view> keys;
    thread_local std::vector<double> scores;
    keys.clear();
    scores.clear();
    core::json::readMembers<double>(in, [](std::string_view key, double score) {
        keys.push_back(key);
        scores.push_back(score);
    });
    return ChartScores::fromSequence(keys, scores);
}

// The views point into the strings of `pairs`, which must therefore outlive the fromSequence call.
// The loop binds by reference for the same reason: views of a copied pair would dangle after each
// pass.
ChartScores toChartScores(const std::vector<std::pair<std::string, double>>& pairs)
{
    std::vector<std::string_view> keys;
    std::vector<double> scores;
    keys.reserve(pairs.size());
    scores.reserve(pairs.size());
    for (const auto& [key, score] : pairs) {
        keys.push_back(key);
        scores.push_back(score);
    }
    return ChartScores::fromSequence(keys, scores);
}

} // namespace

Snapshot decodeSnapshot(const Value& value)
{
    const ObjectReader r(value, "Snapshot");
    // Filled by position, so the order here must follow the member order of Snapshot.
    return Snapshot { r.required("scores", decodeScores), r.nullable("djClass", decodeDjClass),
        r.nullable("tier", decodeTier), r.required<std::int64_t>("queriedAt") };
}

void encodeSnapshot(ObjectWriter& writer, const Snapshot& snapshot)
{
    writer.record("scores", snapshot.scores, encodeScores);
    writer.record("djClass", snapshot.djClass, encodeDjClass);
    writer.record("tier", snapshot.tier, encodeTier);
    writer.field("queriedAt", snapshot.queriedAt);
}

CurveSnapshot decodeCurveSnapshot(const Value& value)
{
    const ObjectReader r(value, "CurveSnapshot");
    // Also by position. Only the conversion may be null.
    return CurveSnapshot { r.required<std::int64_t>("userNo"), r.required<std::int32_t>("button"),
        r.nullable<double>("conversion"),
        toChartScores(r.requiredMap("accuracies", [](const Value& score) { return core::json::read<double>(score); })),
        r.required<std::int64_t>("queriedAt") };
}

void encodeCurveSnapshot(ObjectWriter& writer, const CurveSnapshot& point)
{
    writer.field("userNo", point.userNo);
    writer.field("button", point.button);
    writer.field("conversion", point.conversion);
    writer.map("accuracies", point.accuracies);
    writer.field("queriedAt", point.queriedAt);
}

Snapshot readSnapshot(Cursor& in)
{
    // Each entry ties a name to a member pointer, so unlike decodeSnapshot this does not lean on
    // the order in which the members are declared.
    return FieldList<Required<"scores", &Snapshot::scores, readScores>,
        Nullable<"djClass", &Snapshot::djClass, readDjClass>, Nullable<"tier", &Snapshot::tier, readTier>,
        Required<"queriedAt", &Snapshot::queriedAt>>::read(in);
}

CurveSnapshot readCurveSnapshot(Cursor& in)
{
    return FieldList<Required<"userNo", &CurveSnapshot::userNo>, Required<"button", &CurveSnapshot::button>,
        Nullable<"conversion", &CurveSnapshot::conversion>,
        Required<"accuracies", &CurveSnapshot::accuracies, readAccuracies>,
        Required<"queriedAt", &CurveSnapshot::queriedAt>>::read(in);
}

} // namespace djmax
