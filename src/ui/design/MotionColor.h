#pragma once

#include "ui/design/MotionProperty.h"
#include "ui/motion/AnimatedColor.h"

#include <QColor>

namespace design {

/// A colour that animates toward `target` through Oklab with `animation` (a critically damped
/// spring unless set), or jumps there under `reduced`. The first target given while QML
/// builds the object is its starting colour.
class MotionColor : public design::MotionProperty {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor value READ value NOTIFY valueChanged FINAL)
    Q_PROPERTY(QColor target READ target WRITE setTarget NOTIFY targetChanged FINAL)

public:
    explicit MotionColor(QObject* parent = nullptr);

    [[nodiscard]] QColor value() const;
    [[nodiscard]] QColor target() const;
    void setTarget(const QColor& target);
    [[nodiscard]] bool running() const override { return animated_.isRunning(); }

    Q_INVOKABLE void snapTo(const QColor& color);
    Q_INVOKABLE void animateTo(const QColor& target, const design::MotionPlan& animation);

private:
    void settle() override;
    void onFrame(int timeMs) override;

    motion::AnimatedColor animated_ { motion::kTransparent };
};

} // namespace design
