#pragma once

#include "djmax/ui/design/Easing.h"

#include <optional>
#include <variant>
#include <vector>

namespace djmax::ui {

/// Jump to the target at once; what every animation becomes under reduced motion.
struct SnapSpec {
    friend constexpr bool operator==(const SnapSpec&, const SnapSpec&) = default;
};

/// A timed change: `delayMs`, then `durationMs` along `easing`.
struct TweenSpec {
    int durationMs = 300;
    int delayMs = 0;
    Easing easing = Easing::standard();

    friend constexpr bool operator==(const TweenSpec&, const TweenSpec&) = default;
};

/// A damped spring of unit mass; it settles once its displacement can no longer exceed the
/// visibility threshold (the animated value's own threshold when none is given).
struct SpringSpec {
    double dampingRatio = 1.0;
    double stiffness = 1500.0;
    std::optional<double> visibilityThreshold;

    friend constexpr bool operator==(const SpringSpec&, const SpringSpec&) = default;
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
struct KeyframesSpec {
    int durationMs = 300;
    int delayMs = 0;
    std::vector<Keyframe> frames;

    friend bool operator==(const KeyframesSpec&, const KeyframesSpec&) = default;
};

using AnimationSpec = std::variant<SnapSpec, TweenSpec, SpringSpec, KeyframesSpec>;

/// `animation`, or a snap when motion is reduced.
[[nodiscard]] inline AnimationSpec unlessReduced(bool reduced, AnimationSpec animation)
{
    if (reduced) {
        return SnapSpec{};
    }
    return animation;
}

} // namespace djmax::ui
