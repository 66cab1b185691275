#pragma once

#include <string_view>

namespace core::json {

// The grammar of number literals, shared by the parser and by Value::numberLiteral.

/// Whether `text` is a number as JSON writes it: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
[[nodiscard]] bool isJsonNumber(std::string_view text);

/// Whether a JSON number literal is too large in magnitude for a double, so that reading it would
/// give an infinity ("1e999"). Tiny magnitudes ("2.5e-400") are not: they read as zero.
[[nodiscard]] bool exceedsDoubleRange(std::string_view literal);

} // namespace core::json
