/*
 * Gives a saved document its hash, text form and JSON by handing each part to the manifest's and
 * the data's own functions. Both keys are read as required and written without a condition, so a
 * document lacking either one fails to decode as a whole, while an envelope with three empty maps
 * still gets its "data" key.
 */
#include "djmax/data/ResourceEnvelope.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

namespace djmax {

std::int32_t ResourceEnvelope::hashCode() const
{
    return core::HashCode().add(manifest).add(data).value();
}

std::string ResourceEnvelope::toString() const
{
    return core::TextForm("ResourceEnvelope").field("manifest", manifest).field("data", data).str();
}

ResourceEnvelope decodeResourceEnvelope(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "ResourceEnvelope");
    return ResourceEnvelope {
        .manifest = reader.required("manifest", decodeResourceManifest),
        .data = reader.required("data", decodeResourceData),
    };
}

void encodeResourceEnvelope(core::json::ObjectWriter& writer, const ResourceEnvelope& envelope)
{
    writer.record("manifest", envelope.manifest, encodeResourceManifest);
    writer.record("data", envelope.data, encodeResourceData);
}

} // namespace djmax
