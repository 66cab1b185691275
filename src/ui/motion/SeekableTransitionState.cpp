/*
 * Keeps a current and a target state with a fraction between them, which a gesture sets through
 * seekTo() and animateTo() then carries to either end. When the animation stops at an end,
 * settle() makes both states equal and returns the fraction to 0.
 */
#include "ui/motion/SeekableTransitionState.h"

#include <algorithm>
#include <utility>

namespace motion {

SeekableTransitionState::SeekableTransitionState(std::string initialState)
    : current_(initialState)
    , target_(std::move(initialState))
    , fraction_(0.0, 0.001)
{
}

void SeekableTransitionState::snapTo(const std::string& state)
{
    current_ = state;
    target_ = state;
    fraction_.snapTo(0.0);
}

void SeekableTransitionState::seekTo(double fraction, const std::string& target)
{
    target_ = target;
    // Seeking to 1 does not change the current state; that waits for animateTo() or snapTo().
    fraction_.snapTo(std::clamp(fraction, 0.0, 1.0));
}

void SeekableTransitionState::animateTo(const std::string& state, const AnimationPlan& animation, double nowMs)
{
    if (state != current_ && state != target_) {
        target_ = state;
        fraction_.snapTo(0.0);
    }
    fraction_.animateTo(state == current_ ? 0.0 : 1.0, animation, nowMs);
    // A plan that lands at once must settle here, since update() returns early when nothing runs.
    if (!fraction_.isRunning()) {
        settle();
    }
}

bool SeekableTransitionState::update(double nowMs)
{
    if (!fraction_.isRunning()) {
        return false;
    }
    if (!fraction_.update(nowMs)) {
        settle();
    }
    return fraction_.isRunning();
}

void SeekableTransitionState::settle()
{
    if (fraction_.value() >= 1.0) {
        current_ = target_;
    } else if (fraction_.value() <= 0.0) {
        target_ = current_;
    } else {
        return;
    }
    // Going from A to B, fraction 1 becomes B at rest with fraction 0, ready for the next
    // transition.
    fraction_.snapTo(0.0);
}

} // namespace motion
