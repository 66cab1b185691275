/*
 * Settles a back gesture when it ends and decides whether a gesture still counts. settle() either
 * finishes on the spot, for a stale or reduced gesture, or starts animations that frame() follows
 * until finishSettle() idles the motion. Each gesture carries a number that is compared with
 * generation_, so raising that counter makes older gestures stale. frame() advances the drag and
 * commit values but only asks the page transition whether it is still running.
 */
#include "ui/motion/RoomBackMotion.h"

#include "ui/motion/BackTransition.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace motion {

RoomBackMotion::RoomBackMotion(std::string initialKey)
    : owner_(initialKey)
    , target_(std::move(initialKey))
{
}

void RoomBackMotion::reset()
{
    ++generation_;
    gestureRunning_.reset();
    settle_.reset();
    committing_ = false;
    active_ = false;
}

bool RoomBackMotion::isCurrent(const Gesture& gesture) const
{
    return generation_ == gesture.number && (!gesture.stillCurrent || gesture.stillCurrent());
}

int RoomBackMotion::cancelDurationMs(double fraction, double velocity)
{
    // Fraction 0.5 at velocity 0 gives 165 ms; at velocity 3 the divisor is 1.54 and the result
    // 107 ms. Speeds above 6 shorten it no further.
    const double raw = 110.0 * (1.0 + fraction) / (1.0 + 0.18 * std::min(std::abs(velocity), 6.0));
    return std::clamp(static_cast<int>(std::floor(raw + 0.5)), 90, 220);
}

void RoomBackMotion::settle(const Gesture& gesture, bool commit, double velocity, double nowMs)
{
    committing_ = commit;
    // Stored before the check below, because finishSettle() reads the number in settle_ to decide
    // whether the flags may be cleared.
    settle_ = Settle { gesture, commit };
    if (!isCurrent(gesture)) {
        finishSettle();
        return;
    }
    if (commit) {
        if (!gesture.reduced) {
            commitProgress_.animateTo(1.0, TweenPlan { kCommitDurationMs, 0, Easing::linear() }, nowMs);
            return;
        }
        gesture.transition->snapTo(gesture.target);
        // Asked again after the snap, so onBack() runs only for a gesture that is still in charge.
        if (isCurrent(gesture)) {
            gesture.onBack();
        }
        // onBack() may have reset the motion; the number then differs and the newer state is left
        // alone.
        if (generation_ == gesture.number) {
            finishSettle();
        }
        return;
    }
    if (gesture.reduced) {
        gesture.transition->snapTo(gesture.owner);
        finishSettle();
        return;
    }
    // One tween serves all three motions, so they share a duration. The fraction is read before
    // animateTo() below can change it.
    const TweenPlan tween { cancelDurationMs(gesture.transition->fraction(), velocity), 0, Easing::standard() };
    verticalDrag_.animateTo(0.0, tween, nowMs);
    commitProgress_.animateTo(0.0, tween, nowMs);
    gesture.transition->animateTo(gesture.owner, tween, nowMs);
}

bool RoomBackMotion::frame(double nowMs)
{
    if (!settle_) {
        return false;
    }
    // Both values are updated before any test, so a short-circuited condition cannot leave one of
    // them behind.
    const bool dragging = verticalDrag_.update(nowMs);
    const bool committingMotion = commitProgress_.update(nowMs);
    if (!settle_->commit) {
        if (dragging || committingMotion || settle_->gesture.transition->isRunning()) {
            return true;
        }
        finishSettle();
        return false;
    }
    if (committingMotion) {
        return true;
    }
    // Copied: the back below may reset the motion and drop the settle.
    const Gesture gesture = settle_->gesture;
    if (isCurrent(gesture)) {
        gesture.transition->snapTo(gesture.target);
        if (isCurrent(gesture)) {
            gesture.onBack();
        }
    }
    if (generation_ == gesture.number) {
        finishSettle();
    }
    return false;
}

void RoomBackMotion::finishSettle()
{
    // A settle from an older generation is dropped without touching the flags, which may describe
    // a newer gesture.
    if (settle_ && generation_ == settle_->gesture.number) {
        committing_ = false;
        active_ = false;
    }
    settle_.reset();
}

} // namespace motion
