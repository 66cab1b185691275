#pragma once

#include "ui/motion/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace motion {

/// Reads "#RRGGBB" (opaque) or "#AARRGGBB". Throws core::InvalidArgument("Unknown color")
/// for any other length or a missing "#", core::NumberFormatError for a non-hex digit.
[[nodiscard]] Color parseHexColor(std::string_view text);

/// parseHexColor for texts that come from data: none instead of a failure.
[[nodiscard]] std::optional<Color> tryParseHexColor(std::string_view text);

/// "#RRGGBB" in upper case for a text that, trimmed and without one leading "#", is six hex
/// digits; none otherwise.
[[nodiscard]] std::optional<std::string> normalizeHexColor(std::string_view text);

} // namespace motion
