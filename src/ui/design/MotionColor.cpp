#include "ui/design/MotionColor.h"

#include "ui/design/QtColor.h"

namespace design {

MotionColor::MotionColor(QObject* parent)
    : MotionProperty(parent)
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
    retarget(animated_, fromQColor(target));
}

void MotionColor::snapTo(const QColor& color)
{
    snap(animated_, fromQColor(color));
}

void MotionColor::animateTo(const QColor& target, const MotionPlan& animation)
{
    animate(animated_, fromQColor(target), animation);
}

void MotionColor::settle()
{
    snap(animated_, animated_.target());
}

void MotionColor::onFrame(int timeMs)
{
    advance(animated_, timeMs);
}

} // namespace design
