#pragma once

#include "core/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace account::upload {

/// The largest photo an upload takes: 10 MiB.
inline constexpr std::int64_t UPLOAD_PHOTO_MAX_BYTES = 10'485'760;

/// The content of the primitive under `key`: a string's characters, a number's or Boolean's
/// literal. InvalidState ("Check failed.") for a missing key, null, an array or an object.
[[nodiscard]] std::string requiredText(const core::json::Value& object, std::string_view key);

/// The SHA-256 of the regular file at `path` (opened without following a link), as 64 lower-case
/// hexadecimal digits; read whole into memory. InvalidArgument ("Failed requirement.") for a
/// file of more than 10 MiB, core::IoError when it cannot be read.
[[nodiscard]] std::string fileSha256Hex(const std::string& path);

/// When the entry at `path` (a link itself, not what it points to) was last modified, in wall
/// milliseconds; 0 when the file system tells none.
[[nodiscard]] std::int64_t modifiedMillisOf(const std::string& path);

/// The size of the regular file at `path`, not following a link; none for anything else.
[[nodiscard]] std::optional<std::int64_t> regularFileSize(const std::string& path);

} // namespace account::upload
