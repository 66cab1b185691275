/*
 * Chooses the fade and placement animations of list items from a few flags. The functions keep no
 * state; a part left empty in the result has no animation.
 */
#include "djmax/ui/design/ListItemMotion.h"

#include "djmax/ui/design/MotionTokens.h"

#include <algorithm>

namespace djmax::ui {

namespace {

// Items are placed in whole pixels, so one pixel is close enough to rest.
constexpr SpringSpec kPlacementSpring{1.0, 400.0, 1.0};

} // namespace

ListItemMotion appearMotion(int index, bool reduced)
{
    if (reduced) {
        return {};
    }
    // Later items wait longer, up to a cap: index 2 waits twice staggerMs if staggerMax allows it,
    // an index above staggerMax waits staggerMax times staggerMs, and a negative one does not
    // wait.
    const int delay = std::min(std::max(index, 0), MotionTokens::staggerMax) * MotionTokens::staggerMs;
    return {TweenSpec{MotionTokens::enterMs, delay, Easing::standard()}, std::nullopt, std::nullopt};
}

ListItemMotion itemMotion(bool reduced)
{
    if (reduced) {
        return {};
    }
    return {TweenSpec{MotionTokens::enterMs, 0, Easing::standard()}, kPlacementSpring,
        TweenSpec{MotionTokens::exitMs, 0, Easing::standard()}};
}

ListItemMotion packItemMotion(bool motion, bool fade, bool reduced)
{
    const bool moving = motion && !reduced;
    // Fading depends on moving, so fade has no effect when motion is off or reduced is on.
    const bool fading = moving && fade;
    ListItemMotion result;
    if (fading) {
        result.fadeIn = TweenSpec{MotionTokens::enterMs, 0, Easing::decelerate()};
        result.fadeOut = TweenSpec{160, 0, Easing::accelerate()};
    }
    // Placement is set in both cases, as a spring or an explicit snap. Both branches are wrapped
    // because the two specs are different types.
    result.placement = moving ? AnimationSpec{kPlacementSpring} : AnimationSpec{SnapSpec{}};
    return result;
}

} // namespace djmax::ui
