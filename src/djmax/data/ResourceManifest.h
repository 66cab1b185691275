#pragma once

#include "core/json/Forward.h"

#include <cstdint>
#include <string>

namespace djmax {

/// Identity and compatibility of a saved resource-pack document. All six keys are required.
struct ResourceManifest {
    /// Published as the app's resource version when the document is used.
    std::int64_t resourceVersion = 0;
    /// Only 1 is accepted.
    std::int32_t schemaVersion = 0;
    /// The lowest app version code that may use the document.
    std::int32_t minAppVersionCode = 0;
    // Where and how the document was obtained; carried, never checked.
    std::string url;
    std::int64_t sizeBytes = 0;
    std::string sha256;

    [[nodiscard]] bool operator==(const ResourceManifest& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

[[nodiscard]] ResourceManifest decodeResourceManifest(const core::json::Value& value);
void encodeResourceManifest(core::json::ObjectWriter& writer, const ResourceManifest& manifest);

} // namespace djmax
