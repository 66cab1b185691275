#pragma once

namespace motion {

// The pull of a pull-to-refresh list: a drag from the list's top moves the indicator half as far,
// and letting go past the threshold refreshes.

/// A pull calls the refresh action once half its drag passes this many dp.
inline constexpr double PULL_REFRESH_THRESHOLD_DP = 80.0;

/// How far the indicator has come down for a pull of `dragDp`: half the drag.
[[nodiscard]] constexpr double pullIndicatorDistance(double dragDp)
{
    return dragDp > 0 ? dragDp / 2 : 0;
}

/// Whether releasing a pull of `dragDp` calls the refresh action: past the threshold, and never
/// while a refresh already runs.
[[nodiscard]] constexpr bool pullReleaseRefreshes(double dragDp, bool refreshing)
{
    return !refreshing && pullIndicatorDistance(dragDp) > PULL_REFRESH_THRESHOLD_DP;
}

} // namespace motion
