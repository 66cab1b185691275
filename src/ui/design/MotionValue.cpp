#include "ui/design/MotionValue.h"

namespace design {

MotionValue::MotionValue(QObject* parent)
    : MotionProperty(parent)
{
}

void MotionValue::setTarget(qreal target)
{
    retarget(animated_, target);
}

void MotionValue::snapTo(qreal value)
{
    snap(animated_, value);
}

void MotionValue::animateTo(qreal target, const MotionPlan& animation)
{
    animate(animated_, target, animation);
}

void MotionValue::settle()
{
    snap(animated_, animated_.target());
}

void MotionValue::onFrame(int timeMs)
{
    advance(animated_, timeMs);
}

} // namespace design
