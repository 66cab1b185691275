#pragma once

#include <string_view>

namespace djmax {

/// The form of a non-empty storage id, matched against the whole id: a lower-case UUID text.
inline constexpr std::string_view STORAGE_ID_PATTERN = "[a-f0-9-]{36}";

/// True when `id` names a data space: the empty id, or a whole match of STORAGE_ID_PATTERN. Checked
/// before any path is built from an id.
[[nodiscard]] bool isValidStorageId(std::string_view id) noexcept;

/// True when `id` is a whole match of STORAGE_ID_PATTERN (the empty id is not).
[[nodiscard]] bool matchesStorageIdPattern(std::string_view id) noexcept;

} // namespace djmax
