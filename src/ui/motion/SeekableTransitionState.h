#pragma once

#include "ui/motion/AnimatedFloat.h"

#include <string>

namespace motion {

/// A transition between keyed states that a gesture can seek: `fraction` 0 shows
/// `currentState`, 1 shows `targetState`. Time in milliseconds on the caller's clock.
class SeekableTransitionState {
public:
    explicit SeekableTransitionState(std::string initialState);

    /// Shows `state` at rest at once.
    void snapTo(const std::string& state);
    /// Holds the transition toward `target` at `fraction` (clamped to [0, 1]).
    void seekTo(double fraction, const std::string& target);
    /// Runs the fraction to `state`: back to 0 when it is the current state, on to 1 when it
    /// is the target (a new target starts from 0). Under a snap it lands at once.
    void animateTo(const std::string& state, const AnimationPlan& animation, double nowMs);
    /// Returns whether the transition still runs.
    bool update(double nowMs);

    [[nodiscard]] const std::string& currentState() const { return current_; }
    [[nodiscard]] const std::string& targetState() const { return target_; }
    [[nodiscard]] double fraction() const { return fraction_.value(); }
    [[nodiscard]] bool isRunning() const { return fraction_.isRunning(); }

private:
    void settle();

    std::string current_;
    std::string target_;
    AnimatedFloat fraction_;
};

} // namespace motion
