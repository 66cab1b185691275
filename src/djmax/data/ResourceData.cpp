/*
 * Turns the three resource maps into a hash, a text form and JSON, and reads them back from JSON.
 * Decoding runs each map through ObjectReader and then toMap, which rebuilds the reader's pairs as
 * an ordered map. Key forms, colours and addresses are not judged here: a decoded value still has
 * to pass checkResourceData before it is used.
 */
#include "djmax/data/ResourceData.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/CatalogJson.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

namespace djmax {
namespace {

// Takes the list by value so that keys and values can be moved out of it. Entries go in list
// order, and a later entry replaces an earlier one with the same key.
template <class Value> core::OrderedMap<std::string, Value> toMap(std::vector<std::pair<std::string, Value>> entries)
{
    core::OrderedMap<std::string, Value> map;
    map.reserve(entries.size());
    for (auto& [key, value] : entries) {
        map.insertOrAssign(std::move(key), std::move(value));
    }
    return map;
}

} // namespace

std::int32_t ResourceData::hashCode() const
{
    return core::HashCode().add(packs).add(supplements).add(jackets).value();
}

std::string ResourceData::toString() const
{
    return core::TextForm("ResourceData")
        .field("packs", packs)
        .field("supplements", supplements)
        .field("jackets", jackets)
        .str();
}

ResourceData decodeResourceData(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "ResourceData");
    return ResourceData {
        .packs = toMap(reader.optionalMap("packs", decodePackLook)),
        .supplements = toMap(reader.optionalMap("supplements", decodeSupplement)),
        .jackets = toMap(reader.optionalMap("jackets", core::json::read<std::string>)),
    };
}

void encodeResourceData(core::json::ObjectWriter& writer, const ResourceData& data)
{
    // An absent key reads back as an empty map, so leaving an empty one out loses nothing in a
    // round trip.
    if (writer.shouldWrite(data.packs.empty(), true)) {
        writer.map("packs", data.packs, encodePackLook);
    }
    if (writer.shouldWrite(data.supplements.empty(), true)) {
        writer.map("supplements", data.supplements, encodeSupplement);
    }
    if (writer.shouldWrite(data.jackets.empty(), true)) {
        writer.map("jackets", data.jackets);
    }
}

} // namespace djmax
