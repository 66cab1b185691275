#pragma once

#include "ui/motion/RoomBackEvent.h"
#include "ui/motion/RoomBackMotion.h"

#include <optional>

namespace motion {

/// The routine of one back gesture on a room's motion: it takes over the motion when it starts
/// (resuming a return still under way on the same page), follows each progress event by moving
/// the leaving page with the finger and seeking the page transition, and at the end settles the
/// motion: performing the back when the gesture completes, returning when it is abandoned.
/// A gesture that starts while a performed back finishes is ignored whole.
class RoomBackGesture {
public:
    /// The seek never reaches the target; only a performed back lands there.
    static constexpr double kSeekCap = 0.999;
    /// Two events further apart than this leave the velocity as it was.
    static constexpr std::int64_t kVelocityWindowMs = 200;

    /// Starts the gesture (its `number` is assigned here).
    RoomBackGesture(RoomBackMotion& motion, RoomBackMotion::Gesture gesture);

    /// Follows one event. False when the gesture stopped being current: it has ended then, as
    /// a cancellation ("Room back owner changed"), and takes no more events.
    bool onEvent(const RoomBackEvent& event);
    /// The gesture source performs the back.
    void onComplete(double nowMs);
    /// The gesture source abandons the gesture (or it went away).
    void onCancel(double nowMs);

    [[nodiscard]] bool ignored() const { return ignored_; }
    [[nodiscard]] bool ended() const { return ended_; }
    /// Progress units per second, from the latest two events close enough in time.
    [[nodiscard]] double velocity() const { return velocity_; }

    /// Where the transition is held for `progress` on top of `baseFraction`.
    [[nodiscard]] static double seekFraction(double baseFraction, float progress);

private:
    [[nodiscard]] bool isCurrent() const { return motion_.isCurrent(gesture_); }
    /// The routine's last step, whatever ended it.
    void end();

    RoomBackMotion& motion_;
    RoomBackMotion::Gesture gesture_;
    bool ignored_ = false;
    bool ended_ = false;
    double baseFraction_ = 0;
    double baseDrag_ = 0;
    bool moved_ = false;
    std::optional<RoomBackEvent> previous_;
    std::optional<float> startY_;
    double velocity_ = 0;
};

} // namespace motion
