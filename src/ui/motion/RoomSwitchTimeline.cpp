/*
 * Steps the room cover through its phases, one frame() call at a time, and maps the cover value to
 * opacity and scale. start() leaves Idle, frame() does the rest, and finish() can cut in at any
 * phase. The caller switches the room when frame() returns true.
 */
#include "ui/motion/RoomSwitchTimeline.h"

#include <algorithm>

namespace motion {

bool RoomSwitchTimeline::start(bool reduced, double nowMs)
{
    if (phase_ != Phase::Idle) {
        return false;
    }
    ++generation_;
    reduced_ = reduced;
    phase_ = Phase::Covering;
    // An earlier run leaves the value at 2, or wherever finish() stopped it, so it has to go back
    // to 0.
    cover_.snapTo(0.0);
    cover_.animateTo(1.0, TweenPlan { reduced ? kCoverReducedMs : kCoverMs, 0, Easing::standard() }, nowMs);
    return true;
}

void RoomSwitchTimeline::finish()
{
    ++generation_;
    phase_ = Phase::Idle;
    // The value stays where it was; only its motion stops.
    cover_.snapTo(cover_.value());
}

bool RoomSwitchTimeline::frame(double nowMs)
{
    switch (phase_) {
    case Phase::Idle:
        return false;
    case Phase::Covering:
        if (cover_.update(nowMs)) {
            return false;
        }
        // Leaving Covering here is what makes the true result come once per switch.
        phase_ = Phase::Switching;
        framesSinceSwitch_ = 0;
        return true;
    case Phase::Switching:
        // With two frames required, the first call after the switch only counts and the second
        // starts the uncovering.
        if (++framesSinceSwitch_ < kFramesUnderCover) {
            return false;
        }
        phase_ = Phase::Uncovering;
        cover_.animateTo(2.0,
            reduced_ ? TweenPlan { kUncoverReducedMs, 0, Easing::standard() }
                     : TweenPlan { kUncoverMs, kUncoverDelayMs, Easing::standard() },
            nowMs);
        return false;
    case Phase::Uncovering:
        if (!cover_.update(nowMs)) {
            phase_ = Phase::Idle;
        }
        return false;
    }
    return false;
}

double RoomSwitchTimeline::outerOpacity(double v)
{
    return std::clamp(v <= 1.0 ? v : 2.0 - v, 0.0, 1.0);
}

double RoomSwitchTimeline::innerOpacity(double v)
{
    // At v = 0.6 this gives 0.5, at v = 1.5 it gives 0.25; the clamp hides the negative results
    // outside the visible range.
    return std::clamp(v <= 1.0 ? (v - 0.2) / 0.8 : 1.0 - 1.5 * (v - 1.0), 0.0, 1.0);
}

double RoomSwitchTimeline::innerScale(double v, bool reduced)
{
    if (reduced) {
        return 1.0;
    }
    return v <= 1.0 ? 0.72 + 0.28 * v : 1.0 + 0.12 * (v - 1.0);
}

} // namespace motion
