#pragma once

#include "core/json/Forward.h"
#include "core/json/JsonError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace account {

// Required members of the account service's token and sign-in answers. Stricter than the field
// readers: a missing member fails, and a value that does not read as asked fails. Failures are
// core::json::JsonError, never an AccountError.

/// The member's primitive text: a string's content, a number's literal, "true", "false", or
/// "null" for JSON null. Fails when it is missing, an object or an array.
[[nodiscard]] std::string requiredText(const core::json::Value& object, std::string_view name);

/// The member's primitive text read as a decimal integer (a quoted "42" too); a fraction, any
/// other text, or a value outside 64 bits fails.
[[nodiscard]] std::int64_t requiredLong(const core::json::Value& object, std::string_view name);

/// As requiredLong within 32 bits; none only when the member is absent (null fails).
[[nodiscard]] std::optional<std::int32_t> optionalInt(const core::json::Value& object, std::string_view name);

/// The failure of a value that is not `expected` ("a JSON primitive", "a JSON object"…).
[[nodiscard]] core::json::JsonError wrongKind(const core::json::Value& value, std::string_view expected);

} // namespace account
