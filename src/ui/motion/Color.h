#pragma once

#include <cstdint>
#include <string>

namespace motion {

/// A packed sRGB colour with alpha, laid out as 0xAARRGGBB.
struct Color {
    std::uint32_t argb = 0;

    /// The opaque colour of a 0xRRGGBB value.
    [[nodiscard]] static constexpr Color rgb(std::uint32_t rgb) { return Color { 0xFF000000u | (rgb & 0xFFFFFFu) }; }
    /// Channels in [0, 1], clamped and rounded to 8 bits each.
    [[nodiscard]] static Color fromFloats(float red, float green, float blue, float alpha);

    [[nodiscard]] constexpr int alpha() const { return static_cast<int>(argb >> 24); }
    [[nodiscard]] constexpr int red() const { return static_cast<int>((argb >> 16) & 0xFFu); }
    [[nodiscard]] constexpr int green() const { return static_cast<int>((argb >> 8) & 0xFFu); }
    [[nodiscard]] constexpr int blue() const { return static_cast<int>(argb & 0xFFu); }
    [[nodiscard]] constexpr float alphaF() const { return static_cast<float>(alpha()) / 255.0f; }
    [[nodiscard]] constexpr float redF() const { return static_cast<float>(red()) / 255.0f; }
    [[nodiscard]] constexpr float greenF() const { return static_cast<float>(green()) / 255.0f; }
    [[nodiscard]] constexpr float blueF() const { return static_cast<float>(blue()) / 255.0f; }

    /// The same colour with its alpha replaced (0 to 1).
    [[nodiscard]] Color withAlpha(float alpha) const;
    /// "#aarrggbb", as Qt writes a colour with alpha.
    [[nodiscard]] std::string toString() const;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kTransparent { 0x00000000u };
inline constexpr Color kBlack = Color::rgb(0x000000);
inline constexpr Color kWhite = Color::rgb(0xFFFFFF);

} // namespace motion
