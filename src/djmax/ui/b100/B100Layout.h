#pragma once

#include <cstdint>
#include <string>

namespace djmax::ui {

/// The geometry of the B100 image in layout units, from the sizes of its two halves and its style:
/// classic (rounded corners, 2044 wide, a 9:16 poster when the board is full) or compact (square
/// corners, 1904 wide, as tall as its rows). Equality, hash and text form cover the three given
/// fields only; the rest follows from them.
struct B100Layout {
    B100Layout(std::int32_t basicCount, std::int32_t newCount, bool compact);

    std::int32_t basicCount;
    std::int32_t newCount;
    bool compact;

    std::int32_t width;
    /// Left and right margin: the avatar, the first column and the footer line start here.
    float margin;
    float contentRight;
    /// Height of the header band across the top.
    float bandHeight;
    float statTop;
    float statHeight;
    float statWidth;
    float statPitch;
    /// Top of the BASIC half's first row.
    std::int32_t headerHeight;
    std::int32_t rowPitch;
    /// Distance between entry columns; cards are 360 wide, five to a row.
    float columnPitch;
    std::int32_t cardHeight;
    /// Factor on every corner radius; 0 gives square corners.
    float cornerScale;
    /// A half's heading stands this far above its first row.
    float titleOffset;
    /// The footer line lies this far above the bottom.
    float footerHeight;
    /// From the footer line down to the footer's icon.
    float footerInset;
    std::int32_t halfHeaderHeight;
    /// Top of the NEW half's first row.
    std::int32_t freshTop;
    double height;

    [[nodiscard]] bool operator==(const B100Layout& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "B100Layout(basicCount=…, newCount=…, compact=…)".
    [[nodiscard]] std::string toString() const;
};

/// Rows of a half of `count` entries, five to a row.
[[nodiscard]] constexpr std::int32_t b100Rows(std::int32_t count)
{
    return (count + 4) / 5;
}

} // namespace djmax::ui
