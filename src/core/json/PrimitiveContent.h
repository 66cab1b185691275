#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace core::json {

class Value;

// A primitive's content is its text: a string's characters, a number's literal exactly as
// written, "true" or "false". Lenient readers of outside replies read that text as whatever
// they need, so a quoted "12" serves as a number. None of these functions throws.

/// The content of a string, number or boolean; none for null, arrays and objects.
[[nodiscard]] std::optional<std::string_view> primitiveContent(const Value& value);

/// A whole decimal integer: an optional minus sign and digits, nothing else (no plus sign,
/// blanks, fraction or exponent), within the 64-bit range.
[[nodiscard]] std::optional<std::int64_t> parseInteger(std::string_view text);

/// A whole number in JSON notation: an optional minus sign, digits, and an optional exponent
/// ("e" or "E", a sign, digits) that leaves no fraction ("1e3" is 1000, "15e-1" is none); a
/// decimal point makes it none ("7.0"), and so does a result outside the 64-bit range.
[[nodiscard]] std::optional<std::int64_t> parseWholeNumber(std::string_view text);

/// A decimal floating-point number: an optional sign, digits with an optional point, an optional
/// exponent. Too large a magnitude gives an infinity, too small a zero; words such as "NaN",
/// blanks and hexadecimal are none.
[[nodiscard]] std::optional<double> parseDecimal(std::string_view text);

/// As parseDecimal, rounded to a 32-bit float.
[[nodiscard]] std::optional<float> parseDecimalFloat(std::string_view text);

/// "true" or "false" in any letter case ("TRUE", "False").
[[nodiscard]] std::optional<bool> parseBoolean(std::string_view text);

} // namespace core::json
