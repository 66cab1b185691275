#include "ui/design/InfiniteMotion.h"

#include <QtQml/qqmlinfo.h>

namespace design {

InfiniteMotion::InfiniteMotion(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
    restart();
}

void InfiniteMotion::setFrom(qreal from)
{
    if (from != from_) {
        from_ = from;
        restart();
    }
}

void InfiniteMotion::setTo(qreal to)
{
    if (to != to_) {
        to_ = to;
        restart();
    }
}

void InfiniteMotion::setAnimation(const MotionPlan& animation)
{
    const auto* tween = std::get_if<motion::TweenPlan>(&animation.animation());
    const auto* keyframes = std::get_if<motion::KeyframesPlan>(&animation.animation());
    const bool timed = (tween != nullptr && tween->durationMs + tween->delayMs > 0)
        || (keyframes != nullptr && keyframes->durationMs + keyframes->delayMs > 0);
    if (!timed) {
        qmlWarning(this) << "InfiniteMotion needs a tween or keyframes of some length";
        return;
    }
    if (animation != animation_) {
        animation_ = animation;
        restart();
    }
}

void InfiniteMotion::setRepeat(Repeat repeat)
{
    if (repeat != repeat_) {
        repeat_ = repeat;
        restart();
    }
}

void InfiniteMotion::setRunning(bool running)
{
    if (running != running_) {
        running_ = running;
        restart();
    }
}

void InfiniteMotion::setReduced(bool reduced)
{
    if (reduced != reduced_) {
        reduced_ = reduced;
        restart();
    }
}

void InfiniteMotion::classBegin()
{
    building_ = true;
}

void InfiniteMotion::componentComplete()
{
    building_ = false;
    restart();
}

void InfiniteMotion::restart()
{
    driver_.stop();
    repeatable_.reset();
    if (!building_) {
        Q_EMIT inputsChanged();
    }
    setValue(from_);
    if (building_ || !running_ || reduced_) {
        return;
    }
    repeatable_.emplace(from_, to_, animation_.animation(),
        repeat_ == Reverse ? motion::RepeatMode::Reverse : motion::RepeatMode::Restart);
    setValue(repeatable_->valueAt(driver_.ensureRunning()));
}

void InfiniteMotion::onFrame(int timeMs)
{
    if (repeatable_) {
        setValue(repeatable_->valueAt(timeMs));
    }
}

void InfiniteMotion::setValue(qreal value)
{
    if (value != value_) {
        value_ = value;
        Q_EMIT valueChanged();
    }
}

} // namespace design
