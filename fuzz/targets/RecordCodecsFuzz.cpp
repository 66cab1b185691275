// The record codecs: a document any of them accepts writes back, in either write mode, as a
// document that decodes to the same record; a record read straight from the parser is the record
// its tree decoder gives.
#include "FuzzTarget.h"

#include "core/AvatarRecord.h"
#include "core/json/Codec.h"
#include "core/json/Cursor.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectWriter.h"
#include "djmax/domain/CatalogJson.h"
#include "djmax/domain/PlayerJson.h"
#include "djmax/domain/RadarJson.h"
#include "djmax/domain/SnapshotJson.h"

#include <optional>

namespace {

using core::json::Value;
using core::json::WriteMode;

template <class T, class Decode, class Encode> void checkRoundTrip(const Value& tree, Decode decode, Encode encode)
{
    std::optional<T> record;
    try {
        record.emplace(decode(tree));
    } catch (const core::json::JsonError&) {
        return;
    }
    for (const WriteMode mode : { WriteMode::OmitDefaults, WriteMode::WriteDefaults }) {
        const std::string written = core::json::encode(*record, encode, mode);
        fuzz::expect(decode(core::json::parse(written)) == *record, "a decoded record reads back from its text");
    }
}

template <class T, class Read, class Decode> void checkDirect(std::string_view text, Read read, Decode decode)
{
    std::optional<T> direct;
    auto run = [&](core::json::Cursor& root) { direct.emplace(read(root)); };
    const bool readDirectly = core::json::detail::readDirect(
        text, [](void* context, core::json::Cursor& root) { (*static_cast<decltype(run)*>(context))(root); }, &run);
    if (!readDirectly) {
        return;
    }
    std::optional<T> fromTree;
    try {
        fromTree.emplace(decode(core::json::parse(text)));
    } catch (const core::json::JsonError&) {
        fuzz::expect(false, "a record read directly also decodes from a tree");
    }
    fuzz::expect(*fromTree == *direct, "a record read directly equals its tree's");
}

} // namespace

SCORVANE_FUZZ_TARGET(record_codecs)
{
    using namespace djmax;
    const std::string_view text = fuzz::asText(input);
    checkDirect<Identity>(text, readIdentity, decodeIdentity);
    checkDirect<Record>(text, readRecord, decodeRecord);
    checkDirect<Scores>(text, readScores, decodeScores);
    checkDirect<DjClass>(text, readDjClass, decodeDjClass);
    checkDirect<TierName>(text, readTierName, decodeTierName);
    checkDirect<Tier>(text, readTier, decodeTier);
    checkDirect<Snapshot>(text, readSnapshot, decodeSnapshot);
    checkDirect<CurveSnapshot>(text, readCurveSnapshot, decodeCurveSnapshot);

    std::optional<Value> tree;
    try {
        tree = core::json::parse(text);
    } catch (const core::json::JsonError&) {
        return;
    }
    checkRoundTrip<Pattern>(*tree, decodePattern, encodePattern);
    checkRoundTrip<Song>(*tree, decodeSong, encodeSong);
    checkRoundTrip<Pack>(*tree, decodePack, encodePack);
    checkRoundTrip<Catalog>(*tree, decodeCatalog, encodeCatalog);
    checkRoundTrip<CatalogChange>(*tree, decodeCatalogChange, encodeCatalogChange);
    checkRoundTrip<Supplement>(*tree, decodeSupplement, encodeSupplement);
    checkRoundTrip<Identity>(*tree, decodeIdentity, encodeIdentity);
    checkRoundTrip<Record>(*tree, decodeRecord, encodeRecord);
    checkRoundTrip<Scores>(*tree, decodeScores, encodeScores);
    checkRoundTrip<DjClass>(*tree, decodeDjClass, encodeDjClass);
    checkRoundTrip<TierName>(*tree, decodeTierName, encodeTierName);
    checkRoundTrip<Tier>(*tree, decodeTier, encodeTier);
    checkRoundTrip<Snapshot>(*tree, decodeSnapshot, encodeSnapshot);
    checkRoundTrip<CurveSnapshot>(*tree, decodeCurveSnapshot, encodeCurveSnapshot);
    checkRoundTrip<RadarChart>(*tree, decodeRadarChart, encodeRadarChart);
    checkRoundTrip<RadarData>(*tree, decodeRadarData, encodeRadarData);
    checkRoundTrip<core::AvatarRecord>(*tree, core::decodeAvatarRecord, core::encodeAvatarRecord);
}
