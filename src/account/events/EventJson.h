#pragma once

#include "account/FieldReaders.h"

#include "core/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The events screen reads the service's event documents leniently, member by member, through these
// total readers: a missing member, JSON null or a member of the wrong kind reads as "", none or an
// empty list, and none of them throws. The objects of an array come from account::objectsIn.
namespace account::events {

/// The content of the primitive under `key` (a number's literal as written); "" for anything else.
[[nodiscard]] std::string jsonText(const core::json::Value* object, std::string_view key);
[[nodiscard]] std::string jsonText(const core::json::Value& object, std::string_view key);
/// The object under `key`, or null.
[[nodiscard]] const core::json::Value* jsonObject(const core::json::Value* object, std::string_view key);
/// The one number reader of every numeric member: the primitive's content with the code points up
/// to U+0020 trimmed at both ends, read as a decimal; finite values only ("NaN", "Infinity" and
/// "1e400" are none), so an ideographic space around a number makes it none.
[[nodiscard]] std::optional<double> jsonNumber(const core::json::Value* object, std::string_view key);
/// The same rule over a text (a form's input).
[[nodiscard]] std::optional<double> numberOfText(std::string_view text);
/// "true" or "false" in any letter case, quoted or not; none for anything else.
[[nodiscard]] std::optional<bool> jsonBoolean(const core::json::Value* object, std::string_view key);
/// True only when the member reads as the Boolean true.
[[nodiscard]] bool jsonTrue(const core::json::Value* object, std::string_view key);

/// Truncated toward zero, saturating at the 32-bit range; NaN gives 0.
[[nodiscard]] std::int32_t saturatedInt(double value) noexcept;
/// Truncated toward zero, saturating at the 64-bit range; NaN gives 0.
[[nodiscard]] std::int64_t saturatedLong(double value) noexcept;

} // namespace account::events
