#pragma once

#include <QColor>

#include <array>

namespace djmax::ui {

/// The colours of the B100 image on a dark or a light background.
struct B100Look {
    QColor background;
    QColor primary;
    QColor secondary;
    QColor panel;
    QColor line;
    QColor accent;
    /// Base colour of the banner's gradient veil.
    QColor veil;
    /// The avatar placeholder's letter.
    QColor initial;

    [[nodiscard]] static B100Look of(bool dark);
};

/// The rainbow of a perfect rate, the same on both backgrounds.
inline constexpr std::array<unsigned, 5> kB100RatePalette { 0xFFDF749F, 0xFFCFA34A, 0xFF8BBD74, 0xFF6ABBB6,
    0xFFA482DF };

} // namespace djmax::ui
