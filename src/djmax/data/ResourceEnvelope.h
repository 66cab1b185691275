#pragma once

#include "djmax/data/ResourceData.h"
#include "djmax/data/ResourceManifest.h"

#include <cstdint>
#include <string>

namespace djmax {

/// A saved resource-pack document ("resources-current.json", "resources-previous.json"):
/// its manifest and its data, both required.
struct ResourceEnvelope {
    ResourceManifest manifest;
    ResourceData data;

    [[nodiscard]] bool operator==(const ResourceEnvelope& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

[[nodiscard]] ResourceEnvelope decodeResourceEnvelope(const core::json::Value& value);
void encodeResourceEnvelope(core::json::ObjectWriter& writer, const ResourceEnvelope& envelope);

} // namespace djmax
