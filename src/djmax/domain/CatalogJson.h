#pragma once

#include "djmax/domain/Catalog.h"
#include "djmax/domain/CatalogChange.h"
#include "djmax/domain/Supplement.h"

#include "core/json/Forward.h"

namespace djmax {

// JSON codecs of the catalog records: keys are the field names, fields are written in
// declaration order, nulls and defaults are left out unless the writer keeps defaults. Decoding
// throws core::json::JsonError for a missing required key or a value of the wrong type.

[[nodiscard]] Pattern decodePattern(const core::json::Value& value);
void encodePattern(core::json::ObjectWriter& writer, const Pattern& pattern);

[[nodiscard]] Song decodeSong(const core::json::Value& value);
void encodeSong(core::json::ObjectWriter& writer, const Song& song);

[[nodiscard]] Pack decodePack(const core::json::Value& value);
void encodePack(core::json::ObjectWriter& writer, const Pack& pack);

[[nodiscard]] Catalog decodeCatalog(const core::json::Value& value);
void encodeCatalog(core::json::ObjectWriter& writer, const Catalog& catalog);

[[nodiscard]] CatalogChange decodeCatalogChange(const core::json::Value& value);
void encodeCatalogChange(core::json::ObjectWriter& writer, const CatalogChange& change);

[[nodiscard]] Supplement decodeSupplement(const core::json::Value& value);
void encodeSupplement(core::json::ObjectWriter& writer, const Supplement& supplement);

} // namespace djmax
