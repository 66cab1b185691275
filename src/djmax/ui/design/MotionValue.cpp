/*
 * Drives an animated number for QML in the same way as MotionColor. A target is either snapped to
 * or animated, and frames then advance the value until it rests. Each path compares the state
 * before and after through publish(), so that QML bindings are re-evaluated only for real changes.
 */
#include "djmax/ui/design/MotionValue.h"

namespace djmax::ui {

MotionValue::MotionValue(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

void MotionValue::setTarget(qreal target)
{
    if (building_) {
        // Targets set during building apply at once, so an item does not animate from 0 to its
        // initial value.
        snapTo(target);
    } else if (target != animated_.target()) {
        animateTo(target, animation_);
    }
}

void MotionValue::setAnimation(const MotionSpec& animation)
{
    if (animation == animation_) {
        return;
    }
    // Leaves a running animation alone; it counts from the next setTarget().
    animation_ = animation;
    Q_EMIT animationChanged();
}

void MotionValue::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    Q_EMIT reducedChanged();
    if (reduced && animated_.isRunning()) {
        // Jumps to the target already set, so only the remaining movement is lost.
        snapTo(animated_.target());
    }
}

void MotionValue::snapTo(qreal value)
{
    // Must be read before animated_ changes, or publish() would find no difference.
    const qreal oldValue = animated_.value();
    const qreal oldTarget = animated_.target();
    const bool wasRunning = animated_.isRunning();
    driver_.stop();
    animated_.snapTo(value);
    publish(oldValue, oldTarget, wasRunning);
}

void MotionValue::animateTo(qreal target, const MotionSpec& animation)
{
    if (reduced_ || animation.isSnap()) {
        snapTo(target);
        return;
    }
    const qreal oldValue = animated_.value();
    const qreal oldTarget = animated_.target();
    const bool wasRunning = animated_.isRunning();
    animated_.animateTo(target, animation.animation(), driver_.ensureRunning());
    // If the call left nothing to animate, the driver would otherwise go on ticking.
    if (!animated_.isRunning()) {
        driver_.stop();
    }
    publish(oldValue, oldTarget, wasRunning);
}

void MotionValue::classBegin()
{
    building_ = true;
}

void MotionValue::componentComplete()
{
    building_ = false;
}

void MotionValue::onFrame(int timeMs)
{
    const qreal oldValue = animated_.value();
    const qreal oldTarget = animated_.target();
    if (!animated_.update(timeMs)) {
        driver_.stop();
    }
    // Frames arrive only while an animation runs, so the earlier state is known to be true. On the
    // last frame isRunning() turns false and runningChanged() follows.
    publish(oldValue, oldTarget, true);
}

void MotionValue::publish(qreal oldValue, qreal oldTarget, bool wasRunning)
{
    if (animated_.target() != oldTarget) {
        Q_EMIT targetChanged();
    }
    if (animated_.value() != oldValue) {
        Q_EMIT valueChanged();
    }
    if (animated_.isRunning() != wasRunning) {
        Q_EMIT runningChanged();
    }
}

} // namespace djmax::ui
