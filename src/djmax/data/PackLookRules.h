#pragma once

#include <string_view>

namespace core::text {
class Regex;
}

namespace djmax {

struct PackGradient;
struct PackLook;

/// Colour text: "#" and 6 (RRGGBB) or 8 (AARRGGBB, alpha first) hex digits, either case.
inline constexpr std::string_view COLOR_TEXT_PATTERN = "#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?";
/// A pack id: 1 to 40 ASCII letters, digits, "_" or "-".
inline constexpr std::string_view PACK_ID_PATTERN = "[A-Za-z0-9_-]{1,40}";

/// The gradient rule: 1 to 32 colours, each colour text; a finite angle from 0 to 360; stops
/// empty, or one per colour, each finite from 0 to 1 and never decreasing. `colorText` is the
/// compiled COLOR_TEXT_PATTERN, compiled once per document read.
[[nodiscard]] bool isValidGradient(const core::text::Regex& colorText, const PackGradient& gradient);

/// The look rule for one pack entry: the pack id, the label colour, the fill, and the outline
/// and label gradients when present. `packId` is the compiled PACK_ID_PATTERN.
[[nodiscard]] bool isValidPackEntry(
    const core::text::Regex& colorText, const core::text::Regex& packId, std::string_view id, const PackLook& look);

} // namespace djmax
