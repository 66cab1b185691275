#pragma once

#include "ui/motion/Easing.h"

#include <optional>
#include <variant>
#include <vector>

namespace motion {

/// Jump to the target at once; what every animation becomes under reduced motion.
struct SnapPlan {
    friend constexpr bool operator==(const SnapPlan&, const SnapPlan&) = default;
};

/// A timed change: `delayMs`, then `durationMs` along `easing`.
struct TweenPlan {
    int durationMs = 300;
    int delayMs = 0;
    Easing easing = Easing::standard();

    friend constexpr bool operator==(const TweenPlan&, const TweenPlan&) = default;
};

/// A damped spring of unit mass; it settles once its displacement can no longer exceed the
/// visibility threshold (the animated value's own threshold when none is given).
struct SpringPlan {
    double dampingRatio = 1.0;
    double stiffness = 1500.0;
    std::optional<double> visibilityThreshold;

    friend constexpr bool operator==(const SpringPlan&, const SpringPlan&) = default;
};

/// A value reached at `atMs`; `easing` shapes the segment that starts here.
struct Keyframe {
    int atMs = 0;
    double value = 0;
    Easing easing;

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// Piecewise motion through keyframes; the start value and the target are implied at 0 and
/// at `durationMs` unless a keyframe names them.
struct KeyframesPlan {
    int durationMs = 300;
    int delayMs = 0;
    std::vector<Keyframe> frames;

    friend bool operator==(const KeyframesPlan&, const KeyframesPlan&) = default;
};

using AnimationPlan = std::variant<SnapPlan, TweenPlan, SpringPlan, KeyframesPlan>;

/// `animation`, or a snap when motion is reduced.
[[nodiscard]] inline AnimationPlan unlessReduced(bool reduced, AnimationPlan animation)
{
    if (reduced) {
        return SnapPlan {};
    }
    return animation;
}

} // namespace motion
