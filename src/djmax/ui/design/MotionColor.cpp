/*
 * Drives an animated colour for QML from frame callbacks. Changes of target go through snapTo() or
 * animateTo(), and frames through onFrame(). Each of them records the old value, target and
 * running state, changes animated_, and lets publish() emit signals for what differs. The driver
 * runs only while there is an animation to advance.
 */
#include "djmax/ui/design/MotionColor.h"

#include "djmax/ui/design/QtColor.h"

namespace djmax::ui {

MotionColor::MotionColor(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

QColor MotionColor::value() const
{
    return toQColor(animated_.value());
}

QColor MotionColor::target() const
{
    return toQColor(animated_.target());
}

void MotionColor::setTarget(const QColor& target)
{
    if (building_) {
        // While QML builds the object, each target is taken at once, so nothing animates from the
        // transparent start.
        snapTo(target);
    } else if (fromQColor(target) != animated_.target()) {
        // Compared with the target, not the current value, so repeating a target in mid-flight
        // does not restart the animation.
        animateTo(target, animation_);
    }
}

void MotionColor::setAnimation(const MotionSpec& animation)
{
    if (animation == animation_) {
        return;
    }
    // Only stored: a running animation keeps its own spec, and the next setTarget() uses this one.
    animation_ = animation;
    Q_EMIT animationChanged();
}

void MotionColor::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    Q_EMIT reducedChanged();
    if (reduced && animated_.isRunning()) {
        // Turning reduced on ends a running animation at its target instead of leaving it to play
        // out.
        snapTo(toQColor(animated_.target()));
    }
}

void MotionColor::snapTo(const QColor& color)
{
    const Color oldValue = animated_.value();
    const Color oldTarget = animated_.target();
    const bool wasRunning = animated_.isRunning();
    driver_.stop();
    animated_.snapTo(fromQColor(color));
    publish(oldValue, oldTarget, wasRunning);
}

void MotionColor::animateTo(const QColor& target, const MotionSpec& animation)
{
    if (reduced_ || animation.isSnap()) {
        snapTo(target);
        return;
    }
    const Color oldValue = animated_.value();
    const Color oldTarget = animated_.target();
    const bool wasRunning = animated_.isRunning();
    animated_.animateTo(fromQColor(target), animation.animation(), driver_.ensureRunning());
    // The driver was started to supply an argument of the call above, so it is stopped again if no
    // animation came of it.
    if (!animated_.isRunning()) {
        driver_.stop();
    }
    publish(oldValue, oldTarget, wasRunning);
}

void MotionColor::classBegin()
{
    building_ = true;
}

void MotionColor::componentComplete()
{
    building_ = false;
}

void MotionColor::onFrame(int timeMs)
{
    const Color oldValue = animated_.value();
    const Color oldTarget = animated_.target();
    if (!animated_.update(timeMs)) {
        driver_.stop();
    }
    // Published after the last frame too, so the final value and the end of running are announced.
    publish(oldValue, oldTarget, true);
}

void MotionColor::publish(Color oldValue, Color oldTarget, bool wasRunning)
{
    // Signals go out after all state has changed, so a handler that reads another property sees
    // the new one.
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
