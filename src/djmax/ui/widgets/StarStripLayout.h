#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace djmax::ui {

/// Geometry and pictures of a level's strip of 15 stars, lit up to the level in groups of
/// five. Lengths in dp unless named in pixels.
struct StarStripLayout {
    static constexpr int kStars = 15;
    static constexpr int kGroup = 5;
    static constexpr double kHeightDp = 18;
    static constexpr double kStarWidthDp = 15;
    static constexpr double kStarHeightDp = 18;
    static constexpr double kMaxPitchDp = 16;

    /// Which of the four star pictures position `index` (0–14) shows: 0 beyond the level,
    /// else 1, 2 or 3 by its group of five.
    [[nodiscard]] static int imageIndex(int index, std::int32_t level);

    /// The distance between neighbouring stars in a strip `widthDp` wide: 16 dp, or less so
    /// that the last star ends at the strip's right edge. Never negative, whatever the width:
    /// a strip narrower than one star stacks them all at its left edge.
    [[nodiscard]] static double pitchDp(double widthDp);

    /// The left edge in whole pixels of star `index`: the pitch times the index, truncated
    /// toward zero; NaN counts as 0 and the result is kept within 32 bits.
    [[nodiscard]] static std::int32_t leftPx(double pitchPx, int index);

    /// What assistive technology reads: "MX 等级 12，满级15".
    [[nodiscard]] static std::string description(std::string_view code, std::int32_t level);
};

} // namespace djmax::ui
