#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace account::ui::personal {

/// A colour as the custom accent editor edits it: hue in degrees (0 to 360, where 360 is the
/// colour of 0), saturation and brightness (the HSV value) from 0 to 1, in 32-bit floats.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float brightness = 0;

    friend bool operator==(const Hsv&, const Hsv&) = default;
};

/// The colour the editor starts from when the stored one is no colour.
inline constexpr std::string_view kDefaultCustomAccent = "#D8DFEC";

/// The HSV form of an opaque 0xRRGGBB colour; a hue derived from a colour is below 360.
[[nodiscard]] Hsv hsvOf(std::uint32_t rgb);

/// The colour of a normalised "#RRGGBB" text (motion::normalizeHexColor's form) as 0xRRGGBB; none
/// for any other text.
[[nodiscard]] std::optional<std::uint32_t> rgbOfHex(std::string_view hex);

/// "#RRGGBB" in upper case for a colour whose parts lie in their ranges.
[[nodiscard]] std::string hexOf(const Hsv& colour);

/// What a press at (`x`, `y`) on the colour square of `width` × `height` picks: saturation grows
/// to the right, brightness to the top; outside the square it clamps to the edge.
struct SquarePick {
    float saturation = 0;
    float brightness = 0;

    friend bool operator==(const SquarePick&, const SquarePick&) = default;
};
[[nodiscard]] SquarePick pickAt(double x, double y, double width, double height);

/// The square's description: "饱和度 S%，明度 B%", both truncated to whole percents.
[[nodiscard]] std::string squareDescription(float saturation, float brightness);

/// `value` moved by `step` and kept in 0 to 1, for the square's keys and actions (±0.05).
[[nodiscard]] float stepped(float value, float step);

} // namespace account::ui::personal
