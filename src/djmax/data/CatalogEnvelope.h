#pragma once

#include "djmax/domain/Catalog.h"
#include "djmax/domain/CatalogChange.h"

#include "core/json/Forward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace djmax {

/// The catalog document "catalog.json", one for all data spaces: the song catalog and the
/// change rows found so far, oldest first. Both members are required.
struct CatalogEnvelope {
    Catalog catalog;
    std::vector<CatalogChange> changes;

    [[nodiscard]] bool operator==(const CatalogEnvelope& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "CatalogEnvelope(catalog=…, changes=[…])".
    [[nodiscard]] std::string toString() const;
};

[[nodiscard]] CatalogEnvelope decodeCatalogEnvelope(const core::json::Value& value);
void encodeCatalogEnvelope(core::json::ObjectWriter& writer, const CatalogEnvelope& envelope);

} // namespace djmax
