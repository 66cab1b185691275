/*
 * Converts the catalog types to and from JSON, with one decode and one encode function per type
 * that must agree on field names and defaults. Larger types pass the functions of smaller ones to
 * the reader and writer: a catalog uses those for songs and packs, and a song reaches the pattern
 * functions through the chart helpers. Decoders fill their structs by position, so the reads must
 * follow the order in which the members are declared.
 */
#include "djmax/domain/CatalogJson.h"

#include "core/json/Decoding.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "djmax/domain/JsonMaps.h"

namespace djmax {

using core::json::ObjectReader;
using core::json::ObjectWriter;
using core::json::Value;
using core::json::ValueWriter;

namespace {

// Reads the inner level of a song's patterns: a map from a string key to one Pattern.
// toOrderedMap() turns the result into the map type that Song holds.
core::OrderedMap<std::string, Pattern> decodeCharts(const Value& value)
{
    return toOrderedMap(core::json::readMap(value, decodePattern));
}

void encodeCharts(ValueWriter& writer, const core::OrderedMap<std::string, Pattern>& charts)
{
    writer.map(charts, encodePattern);
}

// Reads one value of a supplement's notes map, a plain list of integers.
std::vector<std::int32_t> decodeCounts(const Value& value)
{
    return core::json::readList(value, [](const Value& count) { return core::json::read<std::int32_t>(count); });
}

} // namespace

Pattern decodePattern(const Value& value)
{
    const ObjectReader r(value, "Pattern");
    // Only the level is required; floor and floorName may each be without a value.
    return Pattern { r.required<std::int32_t>("level"), r.nullable<std::int32_t>("floor"),
        r.nullable<std::string>("floorName") };
}

void encodePattern(ObjectWriter& writer, const Pattern& pattern)
{
    writer.field("level", pattern.level);
    writer.field("floor", pattern.floor);
    writer.field("floorName", pattern.floorName);
}

Song decodeSong(const Value& value)
{
    const ObjectReader r(value, "Song");
    // Name, composer and dlcCode are all strings, so swapping two of these reads would still
    // compile and silently mix up the fields.
    return Song { r.required<std::int32_t>("title"), r.required<std::string>("name"),
        r.required<std::string>("composer"), r.required<std::string>("dlcCode"), r.required<bool>("newTab"),
        toOrderedMap(r.requiredMap("patterns", decodeCharts)) };
}

void encodeSong(ObjectWriter& writer, const Song& song)
{
    writer.field("title", song.title);
    writer.field("name", song.name);
    writer.field("composer", song.composer);
    writer.field("dlcCode", song.dlcCode);
    writer.field("newTab", song.newTab);
    // Writes two nested maps: the outer one here, and each inner one through encodeCharts().
    writer.map("patterns", song.patterns, encodeCharts);
}

Pack decodePack(const Value& value)
{
    const ObjectReader r(value, "Pack");
    return Pack { r.required<std::string>("dlcCode"), r.required<std::string>("dlcName"),
        r.nullable<std::string>("ymdt") };
}

void encodePack(ObjectWriter& writer, const Pack& pack)
{
    writer.field("dlcCode", pack.dlcCode);
    writer.field("dlcName", pack.dlcName);
    writer.field("ymdt", pack.ymdt);
}

Catalog decodeCatalog(const Value& value)
{
    const ObjectReader r(value, "Catalog");
    // A catalog without checkedAt reads as 0, which is what the encoder relies on when it leaves
    // the field out.
    return Catalog { r.requiredList("songs", decodeSong), r.requiredList("packs", decodePack),
        r.optional<std::int64_t>("checkedAt", 0) };
}

void encodeCatalog(ObjectWriter& writer, const Catalog& catalog)
{
    writer.list("songs", catalog.songs, encodeSong);
    writer.list("packs", catalog.packs, encodePack);
    // The default given here must equal the one in decodeCatalog(); otherwise an omitted value
    // would come back as a different one.
    writer.fieldUnlessDefault("checkedAt", catalog.checkedAt, std::int64_t { 0 });
}

CatalogChange decodeCatalogChange(const Value& value)
{
    const ObjectReader r(value, "CatalogChange");
    // Label, before and after share a type, so their order here decides which text ends up where.
    return CatalogChange { r.required<std::int32_t>("title"), r.required<std::string>("label"),
        r.required<std::string>("before"), r.required<std::string>("after"), r.required<std::int64_t>("discoveredAt") };
}

void encodeCatalogChange(ObjectWriter& writer, const CatalogChange& change)
{
    writer.field("title", change.title);
    writer.field("label", change.label);
    writer.field("before", change.before);
    writer.field("after", change.after);
    writer.field("discoveredAt", change.discoveredAt);
}

Supplement decodeSupplement(const Value& value)
{
    const ObjectReader r(value, "Supplement");
    return Supplement { r.required<std::int32_t>("sourceId"), r.required<std::string>("bpm"),
        r.required<std::string>("duration"), toOrderedMap(r.requiredMap("notes", decodeCounts)),
        r.optional<std::string>("source", std::string(Supplement::kDefaultSource)),
        r.nullable<std::string>("steamAddedOn"), r.nullable<std::string>("koreanName"),
        r.nullable<std::string>("englishName"), r.nullable<std::string>("catalogName") };
}

void encodeSupplement(ObjectWriter& writer, const Supplement& supplement)
{
    writer.field("sourceId", supplement.sourceId);
    writer.field("bpm", supplement.bpm);
    writer.field("duration", supplement.duration);
    // Each entry of notes is written as a bare list of numbers, the shape decodeCounts() reads
    // back.
    writer.map("notes", supplement.notes,
        [](ValueWriter& counts, const std::vector<std::int32_t>& list) { counts.list(list); });
    // Left out when it equals the default, so changing kDefaultSource would also change what
    // already written data without this field means.
    writer.fieldUnlessDefault("source", supplement.source, Supplement::kDefaultSource);
    writer.field("steamAddedOn", supplement.steamAddedOn);
    writer.field("koreanName", supplement.koreanName);
    writer.field("englishName", supplement.englishName);
    writer.field("catalogName", supplement.catalogName);
}

} // namespace djmax
