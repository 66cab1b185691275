#include "djmax/domain/SnapshotJson.h"

#include "core/json/Decoding.h"
#include "core/json/FieldReader.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "djmax/domain/PlayerJson.h"

#include <string_view>
#include <utility>
#include <vector>

namespace djmax {

using core::json::Cursor;
using core::json::FieldReader;
using core::json::ObjectReader;
using core::json::ObjectWriter;
using core::json::Value;

namespace {

// The scores are gathered first and the keys compared with the table of the point read before:
// a history repeats the same thousands of chart keys row after row. Keys stay where the reader
// found them (in the document, or unescaped in the parser's string buffer) until it is read.
ChartScores readAccuracies(Cursor& in)
{
    thread_local std::vector<std::string_view> keys;
    thread_local std::vector<double> scores;
    keys.clear();
    scores.clear();
    in.members([](std::string_view key, Cursor& score) {
        keys.push_back(key);
        scores.push_back(score.read<double>());
    });
    return ChartScores::fromSequence(keys, scores);
}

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
    Snapshot snapshot;
    FieldReader(in)
        .required("scores", snapshot.scores, readScores)
        .nullable("djClass", snapshot.djClass, readDjClass)
        .nullable("tier", snapshot.tier, readTier)
        .required("queriedAt", snapshot.queriedAt)
        .read();
    return snapshot;
}

CurveSnapshot readCurveSnapshot(Cursor& in)
{
    CurveSnapshot point;
    FieldReader(in)
        .required("userNo", point.userNo)
        .required("button", point.button)
        .nullable("conversion", point.conversion)
        .required("accuracies", point.accuracies, readAccuracies)
        .required("queriedAt", point.queriedAt)
        .read();
    return point;
}

} // namespace djmax
