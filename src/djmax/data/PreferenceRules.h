#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace djmax {

/// The form of a game id ("djmax", "osu"), matched against the whole id.
inline constexpr std::string_view GAME_ID_PATTERN = "[a-z0-9-]{1,32}";

/// True when the whole of `text` matches GAME_ID_PATTERN.
[[nodiscard]] bool isGameId(std::string_view text) noexcept;

/// True for a QQ number: 5 to 11 ASCII digits, the first not "0".
[[nodiscard]] bool isQqNumber(std::string_view text) noexcept;

/// "#RRGGBB" in upper case for a colour of six hexadecimal digits, with or without one leading "#" and
/// with white space around it; none for anything else.
[[nodiscard]] std::optional<std::string> normalizeHexColor(std::string_view text);

} // namespace djmax
