/*
 * Drives the shared RoomBackMotion through one gesture, from takeover to settling. The constructor
 * claims the motion under a new generation number, and later calls go on only while the gesture is
 * still current. Each way of ending passes through end(), after which further calls do nothing.
 */
#include "ui/motion/RoomBackGesture.h"

#include "ui/motion/BackTransition.h"

#include <algorithm>
#include <utility>

namespace motion {

RoomBackGesture::RoomBackGesture(RoomBackMotion& motion, RoomBackMotion::Gesture gesture)
    : motion_(motion)
    , gesture_(std::move(gesture))
{
    // Marked as ended at once, so later calls return early and leave the finishing back
    // undisturbed.
    if (motion_.committing_) {
        ignored_ = true;
        ended_ = true;
        return;
    }
    if (motion_.active_ && motion_.owner_ == gesture_.owner) {
        baseFraction_ = gesture_.transition->fraction();
        if (baseFraction_ > 0) {
            baseDrag_ = motion_.verticalDrag_.value();
        }
    }
    gesture_.number = ++motion_.generation_;
    motion_.settle_.reset();
    motion_.gestureRunning_ = gesture_.number;
    motion_.commitProgress_.snapTo(0.0);
    motion_.owner_ = gesture_.owner;
    motion_.target_ = gesture_.target;
    motion_.active_ = true;
    // A resumed return keeps its position; snapping here would make the page jump.
    if (baseFraction_ == 0) {
        gesture_.transition->snapTo(gesture_.owner);
    }
    motion_.verticalDrag_.snapTo(baseDrag_);
}

bool RoomBackGesture::onEvent(const RoomBackEvent& event)
{
    if (ended_) {
        return false;
    }
    if (!isCurrent()) {
        end();
        return false;
    }
    moved_ = true;
    motion_.edge_ = event.edge;
    if (previous_) {
        const std::int64_t elapsed = event.at - previous_->at;
        // The lower bound rules out division by zero and events out of order. From 0.2 to 0.3 in
        // 20 ms is a velocity of 5.
        if (elapsed >= 1 && elapsed <= kVelocityWindowMs) {
            velocity_
                = static_cast<double>(event.progress - previous_->progress) * 1000.0 / static_cast<double>(elapsed);
        }
    }
    previous_ = event;
    // Drag is measured from the first event, so the page does not jump to the finger.
    if (!startY_) {
        startY_ = event.y;
    }
    if (gesture_.reduced) {
        return true;
    }
    motion_.verticalDrag_.snapTo(baseDrag_ + static_cast<double>(event.y - *startY_));
    gesture_.transition->seekTo(seekFraction(baseFraction_, event.progress), gesture_.target);
    return true;
}

void RoomBackGesture::onComplete(double nowMs)
{
    if (ended_) {
        return;
    }
    if (isCurrent()) {
        // Without any event the pages have not moved, so there is nothing to settle and the back
        // runs directly.
        if (moved_) {
            motion_.settle(gesture_, true, velocity_, nowMs);
        } else {
            motion_.active_ = false;
            gesture_.onBack();
        }
    }
    end();
}

void RoomBackGesture::onCancel(double nowMs)
{
    if (ended_) {
        return;
    }
    if (isCurrent()) {
        motion_.settle(gesture_, false, velocity_, nowMs);
    }
    end();
}

double RoomBackGesture::seekFraction(double baseFraction, float progress)
{
    // Progress covers what is left above the base: base 0.4 and progress 0.5 give 0.7.
    const double fraction = std::clamp(baseFraction + (1.0 - baseFraction) * static_cast<double>(progress), 0.0, 1.0);
    return std::min(fraction, kSeekCap);
}

void RoomBackGesture::end()
{
    ended_ = true;
    // The number checks keep an overtaken gesture from clearing its successor's state. While a
    // settle exists, active_ stays set.
    if (motion_.gestureRunning_ == gesture_.number) {
        motion_.gestureRunning_.reset();
    }
    if (motion_.generation_ == gesture_.number && !motion_.settle_) {
        motion_.active_ = false;
    }
}

} // namespace motion
