#include "ui/design/MotionQml.h"

#include <QJSEngine>

namespace design {

namespace {

// QML cannot catch a C++ exception, so bad arguments become a JavaScript error instead.
bool validOrThrow(const QObject* self, bool valid)
{
    if (!valid) {
        if (QJSEngine* engine = qjsEngine(self)) {
            engine->throwError(QJSValue::RangeError, QStringLiteral("Invalid motion"));
        }
    }
    return valid;
}

} // namespace

MotionQml::MotionQml(QObject* parent)
    : QObject(parent)
{
}

motion::Easing MotionQml::easingOf(Curve curve)
{
    switch (curve) {
    case Linear:
        return motion::Easing::linear();
    case Decelerate:
        return motion::Easing::decelerate();
    case Accelerate:
        return motion::Easing::accelerate();
    case Standard:
        break;
    }
    return motion::Easing::standard();
}

MotionPlan MotionQml::tween(int durationMs, int delayMs, Curve curve) const
{
    if (!validOrThrow(this, durationMs >= 0 && delayMs >= 0)) {
        return MotionPlan();
    }
    return MotionPlan(motion::TweenPlan { durationMs, delayMs, easingOf(curve) });
}

MotionPlan MotionQml::bezierTween(int durationMs, int delayMs, qreal x1, qreal y1, qreal x2, qreal y2) const
{
    const bool inRange = x1 >= 0 && x1 <= 1 && x2 >= 0 && x2 <= 1;
    if (!validOrThrow(this, durationMs >= 0 && delayMs >= 0 && inRange)) {
        return MotionPlan();
    }
    return MotionPlan(motion::TweenPlan { durationMs, delayMs, motion::Easing::cubicBezier(x1, y1, x2, y2) });
}

MotionPlan MotionQml::spring(qreal dampingRatio, qreal stiffness) const
{
    if (!validOrThrow(this, dampingRatio > 0 && stiffness > 0)) {
        return MotionPlan();
    }
    return MotionPlan(motion::SpringPlan { dampingRatio, stiffness, std::nullopt });
}

MotionPlan MotionQml::springWithin(qreal dampingRatio, qreal stiffness, qreal visibilityThreshold) const
{
    if (!validOrThrow(this, dampingRatio > 0 && stiffness > 0 && visibilityThreshold > 0)) {
        return MotionPlan();
    }
    return MotionPlan(motion::SpringPlan { dampingRatio, stiffness, visibilityThreshold });
}

MotionPlan MotionQml::snap() const
{
    return MotionPlan();
}

MotionPlan MotionQml::unlessReduced(bool reduced, const MotionPlan& animation) const
{
    return reduced ? MotionPlan() : animation;
}

} // namespace design
