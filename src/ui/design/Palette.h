#pragma once

#include "ui/motion/Color.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace design {

/// The eight colour roles every screen draws with.
struct Palette {
    bool dark = true;
    motion::Color bg;
    motion::Color panel;
    motion::Color text;
    motion::Color muted;
    motion::Color line;
    motion::Color accent;
    motion::Color ink;

    /// "Palette(dark=true, bg=#ff050505, …, ink=#ffd8dfec)".
    [[nodiscard]] std::string toString() const;

    friend bool operator==(const Palette&, const Palette&) = default;
};

/// Dark navy for text and icons on a full-strength accent or difficulty fill, on both themes.
inline constexpr motion::Color kOnAccent = motion::Color::rgb(0x10233F);

/// Error texts and outlines of invalid input, readable on the panel and background of each theme.
inline constexpr motion::Color kErrorOnDark = motion::Color::rgb(0xF2B8B5);
inline constexpr motion::Color kErrorOnLight = motion::Color::rgb(0xB3261E);

/// The palette of a display mode and accent: "pink", "silver", "custom" with a colour text in
/// `customAccent`, anything else gold. Never fails; an unreadable custom colour gives gold.
[[nodiscard]] Palette paletteFor(bool dark, std::string_view accent, std::string_view customAccent);

/// The palette screens get when nobody provides one: silver on the dark theme.
[[nodiscard]] Palette defaultPalette();

} // namespace design

template <> struct std::hash<design::Palette> {
    [[nodiscard]] std::size_t operator()(const design::Palette& palette) const noexcept;
};
