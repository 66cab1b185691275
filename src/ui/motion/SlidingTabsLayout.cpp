/*
 * Works out tab widths, the indicator's offset and each tab's share of it.
 */
#include "ui/motion/SlidingTabsLayout.h"

#include <algorithm>
#include <cmath>

namespace motion {

double SlidingTabsLayout::segmentWidth(double width, int count)
{
    const int segments = std::max(count, 1);
    // Four tabs across 314 have three gaps of 7, leaving 73.25 each.
    return (width - (segments - 1) * kGapDp) / segments;
}

double SlidingTabsLayout::indicatorX(double segmentWidth, double position)
{
    return std::round((segmentWidth + kGapDp) * position);
}

double SlidingTabsLayout::coverage(double position, int index)
{
    // At position 1.25, tab 1 gets 0.75, tab 2 gets 0.25 and the others 0.
    return 1 - std::min(std::abs(position - index), 1.0);
}

} // namespace motion
