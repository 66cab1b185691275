#pragma once

#include "ui/design/MotionProperty.h"
#include "ui/motion/AnimatedFloat.h"

namespace design {

/// A number that animates toward `target` with `animation` (a critically damped spring unless
/// set), or jumps there under `reduced`. The first target given while QML builds the object
/// is its starting value. animateTo() and snapTo() drive it by hand; a new target keeps the
/// current velocity.
class MotionValue : public design::MotionProperty {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged FINAL)
    Q_PROPERTY(qreal velocity READ velocity NOTIFY valueChanged FINAL)
    Q_PROPERTY(qreal target READ target WRITE setTarget NOTIFY targetChanged FINAL)

public:
    explicit MotionValue(QObject* parent = nullptr);

    [[nodiscard]] qreal value() const { return animated_.value(); }
    [[nodiscard]] qreal velocity() const { return animated_.velocity(); }
    [[nodiscard]] qreal target() const { return animated_.target(); }
    void setTarget(qreal target);
    [[nodiscard]] bool running() const override { return animated_.isRunning(); }

    Q_INVOKABLE void snapTo(qreal value);
    Q_INVOKABLE void animateTo(qreal target, const design::MotionPlan& animation);

private:
    void settle() override;
    void onFrame(int timeMs) override;

    motion::AnimatedFloat animated_ { 0.0 };
};

} // namespace design
