/*
 * Converts the stored catalog document to and from JSON and gives it a hash and a text form. The
 * catalog and each change row are handed to their own codecs, so only the two member names are
 * fixed here.
 */
#include "djmax/data/CatalogEnvelope.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/CatalogJson.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

namespace djmax {

std::int32_t CatalogEnvelope::hashCode() const
{
    return core::HashCode().add(catalog).add(changes).value();
}

std::string CatalogEnvelope::toString() const
{
    return core::TextForm("CatalogEnvelope").field("catalog", catalog).field("changes", changes).str();
}

CatalogEnvelope decodeCatalogEnvelope(const core::json::Value& value)
{
    // The member names must match those in encodeCatalogEnvelope, or documents already saved no
    // longer decode.
    const core::json::ObjectReader reader(value, "CatalogEnvelope");
    return CatalogEnvelope {
        .catalog = reader.required("catalog", decodeCatalog),
        .changes = reader.requiredList("changes", decodeCatalogChange),
    };
}

void encodeCatalogEnvelope(core::json::ObjectWriter& writer, const CatalogEnvelope& envelope)
{
    writer.record("catalog", envelope.catalog, encodeCatalog);
    writer.list("changes", envelope.changes, encodeCatalogChange);
}

} // namespace djmax
