#pragma once

#include "ui/motion/AnimatedFloat.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace motion {

class BackTransition;

/// The back motion of one room: whether a back gesture or its settling runs, which page it
/// leaves and which it goes to, how far the finger travelled vertically and how far a performed
/// back has finished. Page keys are texts. Time in milliseconds on the caller's frame clock.
/// RoomBackGesture drives it; the pages' back layers read it.
class RoomBackMotion {
public:
    /// Duration of a performed back's finishing motion.
    static constexpr int kCommitDurationMs = 450;

    /// What a gesture started with: the page it leaves, the page it goes to and how to reach them.
    struct Gesture {
        std::int64_t number = 0;
        std::string owner;
        std::string target;
        bool reduced = false;
        BackTransition* transition = nullptr;
        /// The caller's own currency: still enabled and allowed, same page, same target.
        std::function<bool()> stillCurrent;
        std::function<void()> onBack;
    };

    explicit RoomBackMotion(std::string initialKey);

    /// A gesture or its settling is in progress.
    [[nodiscard]] bool active() const { return active_; }
    /// The page the current gesture started on (the page being left).
    [[nodiscard]] const std::string& owner() const { return owner_; }
    /// The side of the latest event: 0 left, 1 right.
    [[nodiscard]] int edge() const { return edge_; }
    /// Raised at every gesture start and every reset; older gestures and settles are stale.
    [[nodiscard]] std::int64_t generation() const { return generation_; }
    [[nodiscard]] double verticalDrag() const { return verticalDrag_.value(); }
    /// 0 while dragging; 0 to 1 while a performed back finishes.
    [[nodiscard]] double commitProgress() const { return commitProgress_.value(); }
    /// The page the current gesture goes back to.
    [[nodiscard]] const std::string& target() const { return target_; }
    /// A performed back is finishing; new gestures are ignored meanwhile.
    [[nodiscard]] bool committing() const { return committing_; }
    [[nodiscard]] bool settling() const { return settle_.has_value(); }

    /// Abandons everything: the running gesture goes stale, the settling stops, the motion idles.
    /// Values and the page transition stay where they are.
    void reset();

    /// Whether `gesture` is still the one in charge and its caller still agrees.
    [[nodiscard]] bool isCurrent(const Gesture& gesture) const;

    /// The duration of an abandoned gesture's return: 110 ms at fraction 0, 220 ms at 1, shorter
    /// for faster releases, rounded, then held within [90, 220].
    [[nodiscard]] static int cancelDurationMs(double fraction, double velocity);

    /// Advances the settling; true while anything still moves.
    bool frame(double nowMs);

private:
    friend class RoomBackGesture;

    struct Settle {
        Gesture gesture;
        bool commit = false;
    };

    /// Starts settling `gesture`: performing the back (`commit`) or returning.
    void settle(const Gesture& gesture, bool commit, double velocity, double nowMs);
    /// Runs when the settle's motion is over, also when it is dropped.
    void finishSettle();

    bool active_ = false;
    std::string owner_;
    int edge_ = 0;
    std::int64_t generation_ = 0;
    AnimatedFloat verticalDrag_ { 0.0, 0.5 };
    AnimatedFloat commitProgress_ { 0.0, 0.001 };
    std::string target_;
    // The number of the gesture whose routine runs; none when no routine does.
    std::optional<std::int64_t> gestureRunning_;
    std::optional<Settle> settle_;
    bool committing_ = false;
};

} // namespace motion
