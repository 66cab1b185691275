#pragma once

#include "ui/design/MotionPlan.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace design {

/// Makes animations in QML, as the singleton `Motion`.
class MotionQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Motion)
    QML_SINGLETON

public:
    /// The named easing curves.
    enum Curve { Linear, Standard, Decelerate, Accelerate };
    Q_ENUM(Curve)

    explicit MotionQml(QObject* parent = nullptr);

    Q_INVOKABLE [[nodiscard]] design::MotionPlan tween(
        int durationMs, int delayMs = 0, design::MotionQml::Curve curve = Standard) const;
    Q_INVOKABLE [[nodiscard]] design::MotionPlan bezierTween(
        int durationMs, int delayMs, qreal x1, qreal y1, qreal x2, qreal y2) const;
    /// A spring settling within the animated value's own threshold.
    Q_INVOKABLE [[nodiscard]] design::MotionPlan spring(qreal dampingRatio, qreal stiffness) const;
    Q_INVOKABLE [[nodiscard]] design::MotionPlan springWithin(
        qreal dampingRatio, qreal stiffness, qreal visibilityThreshold) const;
    Q_INVOKABLE [[nodiscard]] design::MotionPlan snap() const;
    Q_INVOKABLE [[nodiscard]] design::MotionPlan unlessReduced(bool reduced, const design::MotionPlan& animation) const;

    [[nodiscard]] static motion::Easing easingOf(Curve curve);
};

} // namespace design
