#pragma once

#include "djmax/data/PackLook.h"

#include "core/record/OrderedMap.h"
#include "djmax/domain/Supplement.h"

#include <cstdint>
#include <string>

namespace djmax {

/// The data that dresses the song library beyond the song database: a badge look per pack
/// (keyed by DLC code), a supplement per song and a jacket address per song (both keyed by
/// the song's number in decimal). The default value, three empty maps, stands in wherever no
/// data has been loaded.
struct ResourceData {
    core::OrderedMap<std::string, PackLook> packs;
    core::OrderedMap<std::string, Supplement> supplements;
    core::OrderedMap<std::string, std::string> jackets;

    [[nodiscard]] bool operator==(const ResourceData& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// Reads the data object; each of the three maps is optional and defaults to empty.
[[nodiscard]] ResourceData decodeResourceData(const core::json::Value& value);
/// Writes the data object, leaving out empty maps.
void encodeResourceData(core::json::ObjectWriter& writer, const ResourceData& data);

} // namespace djmax
