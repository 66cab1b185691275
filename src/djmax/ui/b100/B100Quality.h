#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace djmax::ui {

/// How large the B100 image is drawn.
enum class B100Quality {
    Standard,
    Original,
    Small,
};

/// "Standard", "Original" or "Small": the entry's name, part of a rendering's key.
[[nodiscard]] std::string_view b100QualityName(B100Quality quality);

/// The output widths to try for `quality`, in order: Standard 1440 (compact 1341), Small 1080
/// (1006), Original 2×, 1.5× and 1× the layout width.
[[nodiscard]] std::span<const std::int32_t> b100Widths(B100Quality quality, bool compact);

} // namespace djmax::ui
