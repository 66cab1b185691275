#include "ui/design/PressFeedback.h"

#include "ui/motion/MotionTokens.h"

namespace design {

PressFeedback::PressFeedback(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

void PressFeedback::setPressed(bool pressed)
{
    if (pressed == pressed_) {
        return;
    }
    pressed_ = pressed;
    Q_EMIT pressedChanged();
    retarget();
}

void PressFeedback::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    Q_EMIT reducedChanged();
    retarget();
}

void PressFeedback::retarget()
{
    const double target = pressed_ && !reduced_ ? motion::MotionTokens::pressedScale : 1.0;
    const double before = scale_.value();
    if (reduced_) {
        driver_.stop();
        scale_.snapTo(target);
    } else if (target != scale_.target()) {
        scale_.animateTo(target, motion::MotionTokens::pressSpring, driver_.ensureRunning());
    }
    if (scale_.value() != before) {
        Q_EMIT scaleChanged();
    }
}

void PressFeedback::onFrame(int timeMs)
{
    const double before = scale_.value();
    if (!scale_.update(timeMs)) {
        driver_.stop();
    }
    if (scale_.value() != before) {
        Q_EMIT scaleChanged();
    }
}

} // namespace design
