#pragma once

#include "core/json/Forward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace account {

// Member readers for replies of the account service, with one set of rules everywhere: a missing
// member or JSON null never fails (except "items" given as null), a member of the wrong kind
// fails with a core::json::JsonError that names the expected kind. A primitive's content is its
// text, so a quoted "42" reads as a number.

/// The member's text: "" when absent or null, a string's content, a number's literal as written,
/// "true" or "false".
[[nodiscard]] std::string stringField(const core::json::Value& object, std::string_view name);

/// The member read as a whole number in JSON notation ("1e3" is 1000, "7.0" is not whole); 0 when
/// absent, null or not a whole number within 64 bits.
[[nodiscard]] std::int64_t longField(const core::json::Value& object, std::string_view name);

/// The objects of "items", in order; none when "items" is absent. Fails when "items" is not an
/// array (null included) or holds anything but objects.
[[nodiscard]] std::vector<core::json::Value> itemObjects(const core::json::Value& object);

/// The objects among the elements of the array `name` of `object`, in order, skipping anything
/// else; none when `object` is none or no object, or the member is missing or no array. For the
/// community rooms, whose documents are read leniently.
[[nodiscard]] std::vector<const core::json::Value*> objectsIn(const core::json::Value* object, std::string_view name);

/// The offset of the next page from "next": none when absent, null, not a whole number or outside
/// 32 bits.
[[nodiscard]] std::optional<std::int32_t> nextOffset(const core::json::Value& object);

} // namespace account
