#pragma once

#include "ui/motion/AnimatedFloat.h"
#include "ui/motion/Color.h"

#include <array>

namespace motion {

/// A colour that animates through Oklab, each of L, a, b and alpha as its own float, so a
/// fade between two hues passes through perceptually even steps.
class AnimatedColor {
public:
    explicit AnimatedColor(Color initial);

    void snapTo(Color color);
    void animateTo(Color target, const AnimationPlan& animation, double nowMs);
    /// Returns whether any channel still runs.
    bool update(double nowMs);

    [[nodiscard]] Color value() const;
    [[nodiscard]] Color target() const { return target_; }
    [[nodiscard]] bool isRunning() const;

private:
    std::array<AnimatedFloat, 4> channels_;
    Color target_;
};

} // namespace motion
