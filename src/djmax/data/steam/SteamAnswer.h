#pragma once

#include "core/json/Forward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace djmax {

// Readers of the loosely typed members of Steam answers: a primitive is read by its content, so a
// number written as a string ("1980") reads like the number and "TRUE" reads as true.

/// The member `key` of `object`; nullptr when absent. Throws JsonError when `object` is no object.
[[nodiscard]] const core::json::Value* member(const core::json::Value& object, std::string_view key);

/// The member `key`, which must be present (JsonError naming it otherwise).
[[nodiscard]] const core::json::Value& requiredMember(const core::json::Value& object, std::string_view key);

/// The content of a primitive; JsonError for null, an array or an object.
[[nodiscard]] std::string_view contentOf(const core::json::Value& value);

/// A primitive's content as a whole decimal number; none when it is not one.
[[nodiscard]] std::optional<std::int64_t> integerContent(const core::json::Value& value);

/// A primitive's content as a whole decimal number in the 32-bit range; none otherwise.
[[nodiscard]] std::optional<std::int32_t> int32Content(const core::json::Value& value);

/// Whether a member reads as true ("true" in any letter case); false when absent or not a primitive.
[[nodiscard]] bool readsTrue(const core::json::Value* value);

/// The app id `id` in decimal, the key of its member in an answer.
[[nodiscard]] std::string appKey(std::int32_t id);

} // namespace djmax
