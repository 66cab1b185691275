#pragma once

#include <string>

namespace core::text {

/// The shortest decimal text that reads back as `value`, in the platform's double form:
/// plain with at least one decimal for magnitudes in [1e-3, 1e7) ("9500.0", "0.001"),
/// otherwise scientific with "E" ("1.2E7", "1.0E-4"); "NaN", "Infinity", "-Infinity"; "-0.0".
[[nodiscard]] std::string doubleToText(double value);

/// As doubleToText, with the shortest digits that read back as the same 32-bit float.
[[nodiscard]] std::string floatToText(float value);

/// doubleToText's text appended to `out`, without a text of its own.
void appendDoubleText(std::string& out, double value);

/// floatToText's text appended to `out`, without a text of its own.
void appendFloatText(std::string& out, float value);

} // namespace core::text
