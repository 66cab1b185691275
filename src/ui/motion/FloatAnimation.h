#pragma once

#include "ui/motion/AnimationPlan.h"

namespace motion {

/// One run of a float from a start value (and velocity) to a target, as a pure function of
/// the play time in milliseconds since the run began.
class FloatAnimation {
public:
    /// `defaultThreshold` settles springs that name no visibility threshold of their own.
    FloatAnimation(AnimationPlan animation, double from, double to, double initialVelocity, double defaultThreshold);

    [[nodiscard]] double valueAt(double playTimeMs) const;
    /// Units per second.
    [[nodiscard]] double velocityAt(double playTimeMs) const;
    /// Delay included; from here on the value is the target.
    [[nodiscard]] double durationMs() const { return durationMs_; }
    [[nodiscard]] double target() const { return to_; }

private:
    [[nodiscard]] double keyframeValue(const KeyframesPlan& keyframes, double playTimeMs) const;

    AnimationPlan animation_;
    double from_;
    double to_;
    double initialVelocity_;
    double threshold_;
    double durationMs_ = 0;
};

} // namespace motion
