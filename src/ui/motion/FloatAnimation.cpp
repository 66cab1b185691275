/*
 * Evaluates one animated run at any play time, with no state that changes after construction. The
 * constructor validates the plan and works out durationMs_, which valueAt and velocityAt check
 * first: from that time on they report the target at rest. Before it they branch on the kind of
 * plan. A plan that is not a tween, spring or keyframes keeps a duration of 0 and so jumps
 * straight to the target.
 */
#include "ui/motion/FloatAnimation.h"

#include "ui/motion/SpringSimulation.h"

#include <algorithm>
#include <utility>

namespace motion {

namespace {

double lerp(double from, double to, double fraction)
{
    return from + (to - from) * fraction;
}

SpringSimulation simulation(const SpringPlan& spring)
{
    return SpringSimulation(spring.dampingRatio, spring.stiffness);
}

} // namespace

FloatAnimation::FloatAnimation(
    AnimationPlan animation, double from, double to, double initialVelocity, double defaultThreshold)
    : animation_(std::move(animation))
    , from_(from)
    , to_(to)
    , initialVelocity_(initialVelocity)
    , threshold_(defaultThreshold)
{
    if (const auto* tween = std::get_if<TweenPlan>(&animation_)) {
        core::require(tween->durationMs >= 0 && tween->delayMs >= 0);
        durationMs_ = tween->delayMs + tween->durationMs;
    } else if (const auto* spring = std::get_if<SpringPlan>(&animation_)) {
        threshold_ = spring->visibilityThreshold.value_or(defaultThreshold);
        core::require(threshold_ > 0);
        // The spring is solved around a rest point of 0, so its start is from - to and valueAt
        // adds to_ back: a run from 0 to 100 starts at -100.
        durationMs_ = simulation(*spring).settleTimeMs({ from - to, initialVelocity }, threshold_);
    } else if (auto* keyframes = std::get_if<KeyframesPlan>(&animation_)) {
        core::require(keyframes->durationMs >= 0 && keyframes->delayMs >= 0);
        for (const Keyframe& frame : keyframes->frames) {
            core::require(frame.atMs >= 0 && frame.atMs <= keyframes->durationMs);
        }
        // keyframeValue stops at the first frame later than the play time, so it needs them in
        // time order. A stable sort keeps frames of equal time as given, and the last of them wins
        // there.
        std::stable_sort(keyframes->frames.begin(), keyframes->frames.end(),
            [](const Keyframe& a, const Keyframe& b) { return a.atMs < b.atMs; });
        durationMs_ = keyframes->delayMs + keyframes->durationMs;
    }
}

double FloatAnimation::valueAt(double playTimeMs) const
{
    if (playTimeMs >= durationMs_) {
        return to_;
    }
    if (const auto* tween = std::get_if<TweenPlan>(&animation_)) {
        // Reached only before the delay has run out; it also keeps the division below from
        // dividing by zero.
        if (tween->durationMs == 0) {
            return from_;
        }
        // With a delay of 100 and a duration of 200, time 50 gives t = 0 and time 200 gives t =
        // 100, an easing input of 0.5.
        const double t = std::max(playTimeMs - tween->delayMs, 0.0);
        return lerp(from_, to_, tween->easing.transform(t / tween->durationMs));
    }
    if (const auto* spring = std::get_if<SpringPlan>(&animation_)) {
        return to_ + simulation(*spring).at({ from_ - to_, initialVelocity_ }, std::max(playTimeMs, 0.0)).displacement;
    }
    if (const auto* keyframes = std::get_if<KeyframesPlan>(&animation_)) {
        return keyframeValue(*keyframes, playTimeMs);
    }
    return to_;
}

double FloatAnimation::velocityAt(double playTimeMs) const
{
    if (playTimeMs >= durationMs_) {
        return 0.0;
    }
    if (const auto* spring = std::get_if<SpringPlan>(&animation_)) {
        return simulation(*spring).at({ from_ - to_, initialVelocity_ }, std::max(playTimeMs, 0.0)).velocity;
    }
    // Timed curves report the slope over the last millisecond, so a retarget onto a spring
    // carries the motion on.
    const double earlier = std::max(playTimeMs - 1.0, 0.0);
    if (playTimeMs <= earlier) {
        return 0.0;
    }
    return (valueAt(playTimeMs) - valueAt(earlier)) * 1000.0 / (playTimeMs - earlier);
}

double FloatAnimation::keyframeValue(const KeyframesPlan& keyframes, double playTimeMs) const
{
    const double t = std::clamp(playTimeMs - keyframes.delayMs, 0.0, static_cast<double>(keyframes.durationMs));
    Keyframe start { 0, from_, Easing::linear() };
    Keyframe end { keyframes.durationMs, to_, Easing::linear() };
    // The last frame at or before t opens the segment and the next one closes it; from_ and to_
    // serve where a side has no frame.
    for (const Keyframe& frame : keyframes.frames) {
        if (frame.atMs <= t) {
            start = frame;
        } else {
            end = frame;
            break;
        }
    }
    // With a duration of 0 both ends lie at 0 during the delay, and the fraction would be 0 / 0.
    if (end.atMs == start.atMs) {
        return start.value;
    }
    const double fraction = (t - start.atMs) / (end.atMs - start.atMs);
    return lerp(start.value, end.value, start.easing.transform(fraction));
}

} // namespace motion
