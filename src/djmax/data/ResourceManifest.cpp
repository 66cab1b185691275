/*
 * Carries the six manifest fields through hash, text form and JSON, in the same order throughout.
 * Decoding demands the keys and their types but checks no ranges: a schemaVersion of 2 decodes
 * normally and is turned down later by isCompatible.
 */
#include "djmax/data/ResourceManifest.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

namespace djmax {

std::int32_t ResourceManifest::hashCode() const
{
    // Covers the same fields as the defaulted ==, so equal manifests hash alike. A new field has
    // to be added by hand here, in toString and in both JSON functions.
    return core::HashCode()
        .add(resourceVersion)
        .add(schemaVersion)
        .add(minAppVersionCode)
        .add(url)
        .add(sizeBytes)
        .add(sha256)
        .value();
}

std::string ResourceManifest::toString() const
{
    return core::TextForm("ResourceManifest")
        .field("resourceVersion", resourceVersion)
        .field("schemaVersion", schemaVersion)
        .field("minAppVersionCode", minAppVersionCode)
        .field("url", url)
        .field("sizeBytes", sizeBytes)
        .field("sha256", sha256)
        .str();
}

ResourceManifest decodeResourceManifest(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "ResourceManifest");
    // Braced initialisers run in written order, so a document lacking several keys fails on the
    // first of them: with "url" and "sha256" both missing, on "url".
    return ResourceManifest {
        .resourceVersion = reader.required<std::int64_t>("resourceVersion"),
        .schemaVersion = reader.required<std::int32_t>("schemaVersion"),
        .minAppVersionCode = reader.required<std::int32_t>("minAppVersionCode"),
        .url = reader.required<std::string>("url"),
        .sizeBytes = reader.required<std::int64_t>("sizeBytes"),
        .sha256 = reader.required<std::string>("sha256"),
    };
}

void encodeResourceManifest(core::json::ObjectWriter& writer, const ResourceManifest& manifest)
{
    // Written without conditions, zeros and empty texts included, because the decoder refuses a
    // manifest with a key left out.
    writer.field("resourceVersion", manifest.resourceVersion);
    writer.field("schemaVersion", manifest.schemaVersion);
    writer.field("minAppVersionCode", manifest.minAppVersionCode);
    writer.field("url", manifest.url);
    writer.field("sizeBytes", manifest.sizeBytes);
    writer.field("sha256", manifest.sha256);
}

} // namespace djmax
