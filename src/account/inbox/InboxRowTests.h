#pragma once

#include <cstdint>
#include <string>

namespace core::json {
class Value;
}

namespace account::inbox {

// Tests and readers of a message row (the service's object for one site message).

/// "read_at" is absent or JSON null.
[[nodiscard]] bool isUnread(const core::json::Value& row);
/// "retracted" reads as the boolean true (text "true" in any letter case), else as the integer 1.
/// A "retracted" that is an object or array fails (core::json::JsonError).
[[nodiscard]] bool isRetracted(const core::json::Value& row);
/// "hidden" reads as the boolean true; an integer 1 does not count. An object or array fails.
[[nodiscard]] bool isHidden(const core::json::Value& row);

/// Whether every member the inbox reads ("id", "kind", "title", "created", "revision", "read_at",
/// "retracted", "hidden") is absent or a JSON primitive, so the readers above never fail on it.
[[nodiscard]] bool isWellFormedRow(const core::json::Value& row);

/// "created" in whole seconds; 0 when absent or not a whole number.
[[nodiscard]] std::int64_t createdOf(const core::json::Value& row);
/// "revision"; 0 when absent or not a whole number.
[[nodiscard]] std::int64_t revisionOf(const core::json::Value& row);
/// "kind" as text; empty when absent.
[[nodiscard]] std::string kindOf(const core::json::Value& row);

} // namespace account::inbox
