#pragma once

#include <cstdint>
#include <optional>

namespace motion {

/// Turns a pointer drag that starts at a side of the window into the progress of a back
/// gesture, and decides at release whether the back is performed or abandoned. Coordinates in
/// device-independent pixels, times in milliseconds.
class EdgeSwipe {
public:
    /// How far from a side a press may land to start a swipe.
    static constexpr double kEdgeWidth = 16;
    /// How far the pointer must travel inward before the swipe takes over from a click.
    static constexpr double kSlop = 8;
    /// The inward travel, as a share of the window's width, that counts as full progress.
    static constexpr double kFullTravelShare = 0.5;
    /// At release a swipe performs the back from this progress on...
    static constexpr double kCommitProgress = 0.35;
    /// ...or when it is flung inward at least this fast (pixels per millisecond).
    static constexpr double kFlingSpeed = 0.6;

    /// What a step of the pointer means for the gesture.
    struct Step {
        enum class Kind { None, Started, Progressed };
        Kind kind = Kind::None;
        float progress = 0;
        float y = 0;
        /// 0 for a swipe from the left side, 1 from the right.
        int edge = 0;
    };

    /// A press at (x, y) in a window `width` wide; true when it may start a swipe.
    bool press(double x, double y, double width, std::int64_t atMs);
    /// The pointer moved; Started once it has gone far enough inward, Progressed afterwards.
    [[nodiscard]] Step move(double x, double y, std::int64_t atMs);
    /// The pointer was released: none when no swipe had started, else whether the back is performed.
    [[nodiscard]] std::optional<bool> release(std::int64_t atMs);
    /// Drops whatever is tracked; a started swipe counts as abandoned by the caller.
    void abandon()
    {
        tracking_ = false;
        started_ = false;
    }

    [[nodiscard]] bool tracking() const { return tracking_; }
    [[nodiscard]] bool started() const { return started_; }

private:
    [[nodiscard]] double inward(double x) const { return edge_ == 0 ? x - startX_ : startX_ - x; }

    bool tracking_ = false;
    bool started_ = false;
    int edge_ = 0;
    double width_ = 0;
    double startX_ = 0;
    double startY_ = 0;
    double lastInward_ = 0;
    double progress_ = 0;
    // Inward speed over the latest move, pixels per millisecond.
    double speed_ = 0;
    std::int64_t lastAt_ = 0;
};

} // namespace motion
