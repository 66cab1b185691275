#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core {

namespace json {
class ObjectWriter;
class Value;
} // namespace json

/// The cached document of one avatar store: where the image came from, when it was last fetched
/// or confirmed, its bytes in standard Base64, and the validators of the reply.
struct AvatarRecord {
    std::string source;
    std::int64_t checkedAt = 0;
    std::string image;
    std::optional<std::string> etag;
    std::optional<std::string> lastModified;

    friend bool operator==(const AvatarRecord&, const AvatarRecord&) = default;

    [[nodiscard]] std::int32_t hashCode() const;

    /// "AvatarRecord(source=…, checkedAt=…, image=…, etag=…, lastModified=…)", "null" when absent.
    [[nodiscard]] std::string toString() const;
};

/// Reads "source", "checkedAt" and "image" (required) and "etag" and "lastModified" (null when
/// missing); json::JsonError otherwise.
[[nodiscard]] AvatarRecord decodeAvatarRecord(const json::Value& value);

/// Writes the fields in declaration order; absent validators are left out (appJson).
void encodeAvatarRecord(json::ObjectWriter& writer, const AvatarRecord& record);

} // namespace core
