/*
 * Folds an endless play time into a single iteration and lets FloatAnimation evaluate it.
 */
#include "ui/motion/InfiniteRepeatable.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace motion {

namespace {

// Runs before animation_ is built from the plan, so a spring or snap is refused first.
AnimationPlan timed(AnimationPlan iteration)
{
    core::require(std::holds_alternative<TweenPlan>(iteration) || std::holds_alternative<KeyframesPlan>(iteration));
    return iteration;
}

} // namespace

InfiniteRepeatable::InfiniteRepeatable(double from, double to, AnimationPlan iteration, RepeatMode mode)
    : animation_(timed(std::move(iteration)), from, to, 0.0, 0.01)
    , mode_(mode)
{
    // valueAt divides by the period.
    core::require(animation_.durationMs() > 0);
}

double InfiniteRepeatable::valueAt(double playTimeMs) const
{
    const double period = animation_.durationMs();
    const double t = std::max(playTimeMs, 0.0);
    const double iteration = std::floor(t / period);
    const double within = t - iteration * period;
    // Odd iterations run backwards: with a period of 100, time 130 is iteration 1, 30 within, and
    // reads the animation at 70.
    const bool backwards = mode_ == RepeatMode::Reverse && std::fmod(iteration, 2.0) == 1.0;
    return animation_.valueAt(backwards ? period - within : within);
}

} // namespace motion
