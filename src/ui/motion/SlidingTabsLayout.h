#pragma once

namespace motion {

/// The geometry of a segmented control of equal tabs with a sliding indicator.
struct SlidingTabsLayout {
    static constexpr double kGapDp = 7;

    /// 58 dp when any tab has a sub-label, else 46 dp.
    [[nodiscard]] static double height(bool anySubLabel) { return anySubLabel ? 58 : 46; }
    /// The width of one of `count` segments (at least one) across `width`.
    [[nodiscard]] static double segmentWidth(double width, int count);
    /// The indicator's offset in whole pixels at a fractional tab position.
    [[nodiscard]] static double indicatorX(double segmentWidth, double position);
    /// How far tab `index` is covered by the indicator, 0 to 1: its text colour's share of
    /// the navy it shows on the accent.
    [[nodiscard]] static double coverage(double position, int index);
};

} // namespace motion
