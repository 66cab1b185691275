#include "ui/motion/EdgeSwipe.h"

#include <algorithm>
#include <cmath>

namespace motion {

bool EdgeSwipe::press(double x, double y, double width, std::int64_t atMs)
{
    abandon();
    if (width <= 2 * kEdgeWidth) {
        return false;
    }
    if (x <= kEdgeWidth) {
        edge_ = 0;
    } else if (x >= width - kEdgeWidth) {
        edge_ = 1;
    } else {
        return false;
    }
    tracking_ = true;
    width_ = width;
    startX_ = x;
    startY_ = y;
    lastInward_ = 0;
    progress_ = 0;
    speed_ = 0;
    lastAt_ = atMs;
    return true;
}

EdgeSwipe::Step EdgeSwipe::move(double x, double y, std::int64_t atMs)
{
    if (!tracking_) {
        return {};
    }
    const double travelled = inward(x);
    bool startedNow = false;
    if (!started_) {
        // A drag along the side or outward is not a swipe; a press that stays put is a click.
        if (std::abs(y - startY_) > std::max(travelled, kSlop)) {
            abandon();
            return {};
        }
        if (travelled < kSlop) {
            return {};
        }
        started_ = true;
        startedNow = true;
    }
    if (atMs > lastAt_) {
        speed_ = (travelled - lastInward_) / static_cast<double>(atMs - lastAt_);
    }
    lastInward_ = travelled;
    lastAt_ = atMs;
    progress_ = std::clamp(travelled / (width_ * kFullTravelShare), 0.0, 1.0);
    return { startedNow ? Step::Kind::Started : Step::Kind::Progressed, static_cast<float>(progress_),
        static_cast<float>(y), edge_ };
}

std::optional<bool> EdgeSwipe::release(std::int64_t atMs)
{
    const bool wasStarted = started_;
    const bool flung = atMs - lastAt_ <= 50 && speed_ >= kFlingSpeed;
    abandon();
    if (!wasStarted) {
        return std::nullopt;
    }
    return progress_ >= kCommitProgress || flung;
}

} // namespace motion
