#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace djmax {

/// The game's key modes (number of buttons), in the order every screen and loop uses.
inline constexpr std::array<std::int32_t, 4> BUTTONS { 4, 5, 6, 8 };

/// The difficulty names, in the order of note-count lists and difficulty listings.
inline constexpr std::array<std::string_view, 4> PATTERNS { "NM", "HD", "MX", "SC" };

/// True when `button` is one of BUTTONS.
[[nodiscard]] constexpr bool isKeyMode(std::int32_t button)
{
    for (const std::int32_t mode : BUTTONS) {
        if (mode == button) {
            return true;
        }
    }
    return false;
}

/// The position of `pattern` in PATTERNS (exact, case included), or nothing.
[[nodiscard]] constexpr std::optional<std::size_t> patternIndex(std::string_view pattern)
{
    for (std::size_t i = 0; i < PATTERNS.size(); ++i) {
        if (PATTERNS[i] == pattern) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace djmax
