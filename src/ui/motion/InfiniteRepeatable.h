#pragma once

#include "ui/motion/FloatAnimation.h"

namespace motion {

enum class RepeatMode { Restart, Reverse };

/// A timed run between two values repeated forever, as a function of play time: each
/// iteration starts again from `from` (Restart) or runs back the way it came (Reverse).
class InfiniteRepeatable {
public:
    /// `iteration` is a tween or keyframes of positive length.
    InfiniteRepeatable(double from, double to, AnimationPlan iteration, RepeatMode mode);

    [[nodiscard]] double valueAt(double playTimeMs) const;
    /// Delay and duration of one iteration.
    [[nodiscard]] double periodMs() const { return animation_.durationMs(); }

private:
    FloatAnimation animation_;
    RepeatMode mode_;
};

} // namespace motion
