#pragma once

#include "ui/motion/AnimatedFloat.h"

#include <cstdint>

namespace motion {

/// The cover of a switch between game rooms as a function of time: `cover` runs 0 to 1 while the
/// cover comes in, the room is switched while the screen is covered, two frames pass so the new
/// room is drawn, then `cover` runs 1 to 2 while it goes. Driven frame by frame, in milliseconds.
class RoomSwitchTimeline {
public:
    enum class Phase { Idle, Covering, Switching, Uncovering };

    static constexpr int kCoverMs = 200;
    static constexpr int kCoverReducedMs = 120;
    static constexpr int kUncoverMs = 260;
    static constexpr int kUncoverDelayMs = 80;
    static constexpr int kUncoverReducedMs = 160;
    /// Frames drawn under the full cover after the switch, before it goes.
    static constexpr int kFramesUnderCover = 2;

    /// Starts a switch at `nowMs`; false, and nothing changes, while one runs.
    bool start(bool reduced, double nowMs);
    /// Ends any switch at once; a switch ended before its room changed never changes it.
    /// `cover` keeps its value until the next start.
    void finish();
    /// Advances to `nowMs`; true on the one frame at which the room is to be switched.
    bool frame(double nowMs);

    [[nodiscard]] Phase phase() const { return phase_; }
    /// The cover is on screen.
    [[nodiscard]] bool shown() const { return phase_ != Phase::Idle; }
    [[nodiscard]] double cover() const { return cover_.value(); }
    [[nodiscard]] bool reduced() const { return reduced_; }
    /// Raised by every start and every finish.
    [[nodiscard]] std::int64_t generation() const { return generation_; }

    /// Opacity of the whole cover at progress `v`: in over 0..1, out over 1..2.
    [[nodiscard]] static double outerOpacity(double v);
    /// Opacity of the room's icon or name: visible from v = 0.2, gone from v = 5/3.
    [[nodiscard]] static double innerOpacity(double v);
    /// Scale of the icon or name: 0.72 growing to 1 coming in, on to 1.12 going; 1 when reduced.
    [[nodiscard]] static double innerScale(double v, bool reduced);

private:
    Phase phase_ = Phase::Idle;
    AnimatedFloat cover_ { 0.0, 0.001 };
    bool reduced_ = false;
    std::int64_t generation_ = 0;
    int framesSinceSwitch_ = 0;
};

} // namespace motion
