#pragma once

#include "ui/motion/Easing.h"

namespace motion {

/// The constants of the room back motion's look; lengths in dp.
struct BackMotionTokens {
    /// Shapes the gesture's progress before it scales the page.
    static constexpr Easing progressEasing = Easing::cubicBezier(0.1, 0.1, 0.0, 1.0);
    /// Shapes the finishing progress of a performed back for scale, slide and corners: a path
    /// through (0.166666, 0.4), quick at first, then easing out.
    [[nodiscard]] static double commitEasing(double fraction);
    static constexpr double minScale = 0.9;
    static constexpr double slide = 96;
    static constexpr double edgeMargin = 8;
    static constexpr double cornerRadius = 28;
    static constexpr int commitDurationMillis = 450;
    static constexpr double fadeRate = 5;
    static constexpr double scrimDark = 0.8;
    static constexpr double scrimLight = 0.2;
};

} // namespace motion
