#pragma once

#include <string_view>

// The one white-space set of the app: U+0009–U+000D, U+001C–U+0020, U+00A0, U+1680,
// U+2000–U+200A, U+2028, U+2029, U+202F, U+205F and U+3000. U+200B (zero-width space)
// and U+FEFF are not in it.

namespace core::text {

/// True when `codePoint` is in the app's white-space set.
[[nodiscard]] constexpr bool isWhitespace(char32_t codePoint) noexcept
{
    if (codePoint <= 0x20) {
        return (codePoint >= 0x09 && codePoint <= 0x0D) || codePoint >= 0x1C;
    }
    if (codePoint < 0xA0) {
        return false;
    }
    return codePoint == 0xA0 || codePoint == 0x1680 || (codePoint >= 0x2000 && codePoint <= 0x200A)
        || codePoint == 0x2028 || codePoint == 0x2029 || codePoint == 0x202F || codePoint == 0x205F
        || codePoint == 0x3000;
}

/// True when `text` is empty or holds white space only.
[[nodiscard]] bool isBlank(std::string_view text) noexcept;

/// `text` without white space at both ends.
[[nodiscard]] std::string_view trim(std::string_view text) noexcept;

/// `text` without white space at its start.
[[nodiscard]] std::string_view trimStart(std::string_view text) noexcept;

/// `text` without white space at its end.
[[nodiscard]] std::string_view trimEnd(std::string_view text) noexcept;

} // namespace core::text
