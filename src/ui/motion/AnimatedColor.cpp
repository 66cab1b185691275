#include "ui/motion/AnimatedColor.h"

#include "ui/motion/Oklab.h"

#include <algorithm>

namespace motion {

namespace {

std::array<double, 4> channelsOf(Color color)
{
    const Oklab lab = toOklab(color);
    return { lab.lightness, lab.a, lab.b, lab.alpha };
}

AnimatedFloat animatedChannel(Color color, std::size_t index)
{
    return AnimatedFloat(channelsOf(color)[index]);
}

} // namespace

AnimatedColor::AnimatedColor(Color initial)
    : channels_ { animatedChannel(initial, 0), animatedChannel(initial, 1), animatedChannel(initial, 2),
        animatedChannel(initial, 3) }
    , target_(initial)
{
}

void AnimatedColor::snapTo(Color color)
{
    const auto values = channelsOf(color);
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        channels_[i].snapTo(values[i]);
    }
    target_ = color;
}

void AnimatedColor::animateTo(Color target, const AnimationPlan& animation, double nowMs)
{
    const auto values = channelsOf(target);
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        channels_[i].animateTo(values[i], animation, nowMs);
    }
    target_ = target;
}

bool AnimatedColor::update(double nowMs)
{
    bool running = false;
    for (AnimatedFloat& c : channels_) {
        running = c.update(nowMs) || running;
    }
    return running;
}

Color AnimatedColor::value() const
{
    if (!isRunning()) {
        // Settled channels hold the target's Oklab values; returning the target itself keeps
        // the round trip from drifting by one step in a channel.
        return target_;
    }
    return fromOklab(Oklab {
        static_cast<float>(std::clamp(channels_[0].value(), 0.0, 1.0)),
        static_cast<float>(std::clamp(channels_[1].value(), -0.5, 0.5)),
        static_cast<float>(std::clamp(channels_[2].value(), -0.5, 0.5)),
        static_cast<float>(std::clamp(channels_[3].value(), 0.0, 1.0)),
    });
}

bool AnimatedColor::isRunning() const
{
    return std::any_of(channels_.begin(), channels_.end(), [](const AnimatedFloat& c) { return c.isRunning(); });
}

} // namespace motion
