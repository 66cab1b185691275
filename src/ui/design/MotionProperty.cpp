#include "ui/design/MotionProperty.h"

namespace design {

MotionProperty::MotionProperty(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

void MotionProperty::setAnimation(const MotionPlan& animation)
{
    if (animation == animation_) {
        return;
    }
    animation_ = animation;
    Q_EMIT animationChanged();
}

void MotionProperty::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    Q_EMIT reducedChanged();
    if (reduced && running()) {
        settle();
    }
}

void MotionProperty::classBegin()
{
    building_ = true;
}

void MotionProperty::componentComplete()
{
    building_ = false;
}

} // namespace design
