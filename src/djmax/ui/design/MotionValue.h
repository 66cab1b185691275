#pragma once

#include "djmax/ui/design/AnimatedFloat.h"
#include "djmax/ui/design/FrameDriver.h"
#include "djmax/ui/design/MotionSpec.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// A number that animates toward `target` with `animation` (a critically damped spring unless
/// set), or jumps there under `reduced`. The first target given while QML builds the object
/// is its starting value. animateTo() and snapTo() drive it by hand; a new target keeps the
/// current velocity.
class MotionValue : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged FINAL)
    Q_PROPERTY(qreal velocity READ velocity NOTIFY valueChanged FINAL)
    Q_PROPERTY(qreal target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(djmax::ui::MotionSpec animation READ animation WRITE setAnimation NOTIFY animationChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)

public:
    explicit MotionValue(QObject* parent = nullptr);

    [[nodiscard]] qreal value() const { return animated_.value(); }
    [[nodiscard]] qreal velocity() const { return animated_.velocity(); }
    [[nodiscard]] qreal target() const { return animated_.target(); }
    void setTarget(qreal target);
    [[nodiscard]] MotionSpec animation() const { return animation_; }
    void setAnimation(const MotionSpec& animation);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] bool running() const { return animated_.isRunning(); }

    Q_INVOKABLE void snapTo(qreal value);
    Q_INVOKABLE void animateTo(qreal target, const djmax::ui::MotionSpec& animation);

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void valueChanged();
    void targetChanged();
    void animationChanged();
    void reducedChanged();
    void runningChanged();

private:
    void onFrame(int timeMs);
    void publish(qreal oldValue, qreal oldTarget, bool wasRunning);

    AnimatedFloat animated_{0.0};
    MotionSpec animation_{SpringSpec{}};
    bool reduced_ = false;
    bool building_ = false;
    FrameDriver driver_;
};

} // namespace djmax::ui
