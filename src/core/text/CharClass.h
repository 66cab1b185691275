#pragma once

#include <string>
#include <string_view>

// Character classes judged per UTF-16 code unit, as the platform does: a surrogate unit
// is neither a letter nor a digit, so a supplementary letter (𝐀) counts as neither.

namespace core::text {

/// True for a unit in a Unicode letter category (Lu, Ll, Lt, Lm, Lo).
[[nodiscard]] bool isLetter(char16_t unit) noexcept;

/// True for a unit in the decimal-digit category (Nd), ASCII or not.
[[nodiscard]] bool isDigit(char16_t unit) noexcept;

/// The value 0 to 9 of a decimal-digit unit of any script ("٣" is 3); -1 for any other unit.
[[nodiscard]] int digitValue(char16_t unit) noexcept;

/// isLetter or isDigit.
[[nodiscard]] bool isLetterOrDigit(char16_t unit) noexcept;

/// `text` with only its letter and digit units kept, in order.
[[nodiscard]] std::string keepLettersAndDigits(std::string_view text);

/// True for '0' to '9' alone, the digits of formats and protocols, in UTF-8 or ASCII text.
[[nodiscard]] constexpr bool isAsciiDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

} // namespace core::text
