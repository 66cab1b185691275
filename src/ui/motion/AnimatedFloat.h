#pragma once

#include "ui/motion/FloatAnimation.h"

#include <optional>

namespace motion {

/// A float that animates toward targets on a caller-supplied clock (milliseconds). A new
/// target starts from the current value and velocity, so a retargeted spring carries its
/// momentum on.
class AnimatedFloat {
public:
    /// `defaultThreshold`: how close a spring without its own threshold must come to settle.
    explicit AnimatedFloat(double initialValue, double defaultThreshold = 0.01);

    /// Jumps to `value` and stops any animation.
    void snapTo(double value);
    /// Starts toward `target` at `nowMs`; a snap jumps at once.
    void animateTo(double target, const AnimationPlan& animation, double nowMs);
    /// Advances to `nowMs`; returns whether the animation still runs afterwards.
    bool update(double nowMs);

    [[nodiscard]] double value() const { return value_; }
    /// Units per second.
    [[nodiscard]] double velocity() const { return velocity_; }
    [[nodiscard]] double target() const { return target_; }
    [[nodiscard]] bool isRunning() const { return running_.has_value(); }

private:
    double value_;
    double velocity_ = 0;
    double target_;
    double defaultThreshold_;
    std::optional<FloatAnimation> running_;
    double startMs_ = 0;
};

} // namespace motion
