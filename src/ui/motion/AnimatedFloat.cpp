#include "ui/motion/AnimatedFloat.h"

namespace motion {

AnimatedFloat::AnimatedFloat(double initialValue, double defaultThreshold)
    : value_(initialValue)
    , target_(initialValue)
    , defaultThreshold_(defaultThreshold)
{
}

void AnimatedFloat::snapTo(double value)
{
    running_.reset();
    value_ = value;
    target_ = value;
    velocity_ = 0;
}

void AnimatedFloat::animateTo(double target, const AnimationPlan& animation, double nowMs)
{
    if (std::holds_alternative<SnapPlan>(animation)) {
        snapTo(target);
        return;
    }
    update(nowMs);
    running_.emplace(animation, value_, target, velocity_, defaultThreshold_);
    startMs_ = nowMs;
    target_ = target;
    update(nowMs);
}

bool AnimatedFloat::update(double nowMs)
{
    if (!running_) {
        return false;
    }
    const double playTime = nowMs - startMs_;
    if (playTime >= running_->durationMs()) {
        snapTo(running_->target());
        return false;
    }
    value_ = running_->valueAt(playTime);
    velocity_ = running_->velocityAt(playTime);
    return true;
}

} // namespace motion
