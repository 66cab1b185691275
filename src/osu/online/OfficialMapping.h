#pragma once

#include "osu/online/OsuRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core::json {
class Value;
}

namespace osu::online {

// Tolerant readers of one member of a JSON object: a missing key, a member of another kind and
// JSON null all read as no value, and none of them throws.

/// A primitive's content: a string's text, a number's literal as written, "true" or "false".
[[nodiscard]] std::optional<std::string> memberString(const core::json::Value& object, std::string_view key);
/// The content read as a whole decimal integer within the 64-bit range.
[[nodiscard]] std::optional<std::int64_t> memberLong(const core::json::Value& object, std::string_view key);
/// The content read as a finite decimal number.
[[nodiscard]] std::optional<double> memberDouble(const core::json::Value& object, std::string_view key);
/// The member when it is an object, else an empty object.
[[nodiscard]] const core::json::Value& memberObject(const core::json::Value& object, std::string_view key);
/// The member when it is an array, else an empty array.
[[nodiscard]] const core::json::Value& memberArray(const core::json::Value& object, std::string_view key);
/// A score's grade letters: the member's content as the source gives it, or "—" when it is absent
/// or blank, which leaves no letters to draw.
[[nodiscard]] std::string memberGrade(const core::json::Value& object, std::string_view key);
/// A boolean member: true only for a primitive whose text is "true" in any letter case; a member
/// that is an object or array throws JsonError.
[[nodiscard]] bool memberFlag(const core::json::Value& object, std::string_view key);

/// A user object of the official API; InvalidState("缺少玩家 ID") without a usable id.
[[nodiscard]] OsuPlayer parseOfficialPlayer(const core::json::Value& user);
/// A beatmap of the official API with its set; never fails.
[[nodiscard]] OsuMap parseOfficialMap(
    const core::json::Value& beatmap, const core::json::Value& beatmapset, std::int32_t fallbackMode);
/// A beatmap set of the official API; InvalidState("官方谱包缺少 ID") without a usable id.
[[nodiscard]] OsuMapset parseOfficialMapset(const core::json::Value& beatmapset);
/// One element of a scores page, read for the mode `requested`.
[[nodiscard]] OsuScore parseOfficialScore(const core::json::Value& score, Ruleset requested);

/// UTF-8 bytes percent-encoded, keeping only ASCII letters, digits and "-._~".
[[nodiscard]] std::string percentEncode(std::string_view text);

} // namespace osu::online
