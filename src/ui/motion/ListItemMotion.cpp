/*
 * Chooses the animations of list items for three situations. With reduced motion appearMotion and
 * itemMotion return an empty result, while packItemMotion still sets a placement, a snap.
 */
#include "ui/motion/ListItemMotion.h"

#include "ui/motion/MotionTokens.h"

#include <algorithm>

namespace motion {

namespace {

// Items are placed in whole pixels, so one pixel is close enough to rest.
constexpr SpringPlan kPlacementSpring { 1.0, 400.0, 1.0 };

} // namespace

ListItemMotion appearMotion(int index, bool reduced)
{
    if (reduced) {
        return {};
    }
    // Index 3 waits 75 ms; from index 8 on each item waits 200 ms, so a long list does not keep
    // its later rows hidden. A negative index counts as 0.
    const int delay = std::min(std::max(index, 0), MotionTokens::staggerMax) * MotionTokens::staggerMs;
    return { TweenPlan { MotionTokens::enterMs, delay, Easing::standard() }, std::nullopt, std::nullopt };
}

ListItemMotion itemMotion(bool reduced)
{
    if (reduced) {
        return {};
    }
    return { TweenPlan { MotionTokens::enterMs, 0, Easing::standard() }, kPlacementSpring,
        TweenPlan { MotionTokens::exitMs, 0, Easing::standard() } };
}

ListItemMotion packItemMotion(bool motion, bool fade, bool reduced)
{
    const bool moving = motion && !reduced;
    // Fades depend on motion as well: with `motion` off, `fade` has no effect.
    const bool fading = moving && fade;
    ListItemMotion result;
    if (fading) {
        result.fadeIn = TweenPlan { MotionTokens::enterMs, 0, Easing::decelerate() };
        result.fadeOut = TweenPlan { 160, 0, Easing::accelerate() };
    }
    result.placement = moving ? AnimationPlan { kPlacementSpring } : AnimationPlan { SnapPlan {} };
    return result;
}

} // namespace motion
