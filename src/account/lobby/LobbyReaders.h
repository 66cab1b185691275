#pragma once

#include "core/json/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace account::lobby {

// The lobby reads room objects only through these, so a missing member never fails. A member
// that holds an object or an array where a primitive belongs reads as missing: the page keeps
// working on a room outside the service's contract.

/// The primitive's content as text; "" when missing, null, an object or an array.
[[nodiscard]] std::string lobbyText(const core::json::Value& object, std::string_view key);
/// The primitive's content as a whole decimal number (a number or a string holding one); 0 when
/// missing, null, not whole (12.5) or outside 32 bits.
[[nodiscard]] std::int32_t lobbyInt(const core::json::Value& object, std::string_view key);
/// True when the primitive's content is "true" in any letter case.
[[nodiscard]] bool lobbyFlag(const core::json::Value& object, std::string_view key);
/// The room's "host" when it is an object; an empty object otherwise.
[[nodiscard]] core::json::Value lobbyHost(const core::json::Value& room);
/// The objects of the array under `key`, in order; none when missing or not an array, and
/// elements that are not objects are skipped.

} // namespace account::lobby
