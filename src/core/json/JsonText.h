#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core::json {

class Value;

// Pieces of compact JSON text, appended to `out`. Every writer of the app goes through these,
// so strings are escaped and numbers formatted one way everywhere.

/// A quoted JSON string. Quotes, backslashes and control characters are escaped; other text is
/// copied as UTF-8. Bytes that are not well-formed UTF-8 become U+FFFD (one per maximal ill-formed
/// subsequence), so writing never fails on bad text.
void appendQuoted(std::string& out, std::string_view text);

/// An object member's key as `"key":`, after a comma unless it is the object's `first` member.
void appendMemberKey(std::string& out, std::string_view key, bool first);

void appendInteger(std::string& out, std::int64_t value);

/// core::text::doubleToText's form ("9500.0", "1.2E7"); NaN and infinities throw JsonError.
void appendDouble(std::string& out, double value);

/// core::text::floatToText's form; NaN and infinities throw JsonError.
void appendFloat(std::string& out, float value);

/// A whole tree, compact, numbers as their literals.
void appendValue(std::string& out, const Value& value);

} // namespace core::json
