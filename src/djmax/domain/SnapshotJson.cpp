#include "djmax/domain/SnapshotJson.h"

#include "core/json/Decoding.h"
#include "core/json/FieldReader.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "djmax/domain/JsonMaps.h"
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
        toOrderedMap(r.requiredMap("accuracies", [](const Value& score) { return core::json::read<double>(score); })),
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

namespace {

// The scores are gathered first, so that the map is built at its final size: growing thousands
// of entries step by step costs more than reading them. Keys stay where the reader found them (in
// the document, or unescaped in the parser's string buffer) until the document is read.
core::OrderedMap<std::string, double> readAccuracies(Cursor& in)
{
    thread_local std::vector<std::pair<std::string_view, double>> read;
    read.clear();
    in.members([](std::string_view key, Cursor& score) { read.emplace_back(key, score.read<double>()); });
    core::OrderedMap<std::string, double> accuracies;
    accuracies.reserve(read.size());
    for (const auto& [key, score] : read) {
        accuracies.insertOrAssign(std::string(key), score);
    }
    return accuracies;
}

} // namespace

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
