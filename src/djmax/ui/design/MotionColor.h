/*
 * Declares a colour that QML can bind to and that moves by itself when its target changes. Value,
 * target and running state are all read from one AnimatedColor, so they are not stored twice.
 * QQmlParserStatus brackets the time in which QML sets the initial properties.
 */
#pragma once

#include "djmax/ui/design/AnimatedColor.h"
#include "djmax/ui/design/FrameDriver.h"
#include "djmax/ui/design/MotionSpec.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// A colour that animates toward `target` through Oklab with `animation` (a critically damped
/// spring unless set), or jumps there under `reduced`. The first target given while QML
/// builds the object is its starting colour.
class MotionColor : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QColor value READ value NOTIFY valueChanged FINAL)
    Q_PROPERTY(QColor target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(djmax::ui::MotionSpec animation READ animation WRITE setAnimation NOTIFY animationChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)

public:
    explicit MotionColor(QObject* parent = nullptr);

    [[nodiscard]] QColor value() const;
    [[nodiscard]] QColor target() const;
    void setTarget(const QColor& target);
    [[nodiscard]] MotionSpec animation() const { return animation_; }
    void setAnimation(const MotionSpec& animation);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] bool running() const { return animated_.isRunning(); }

    // Sets both value and target, and ends a running animation.
    Q_INVOKABLE void snapTo(const QColor& color);
    // Uses the given animation for this run only; the animation property keeps its value. Under
    // reduced, or with a snap, it acts as snapTo().
    Q_INVOKABLE void animateTo(const QColor& target, const djmax::ui::MotionSpec& animation);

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
    // Takes the state from before a change and emits only the signals whose property now differs.
    void publish(Color oldValue, Color oldTarget, bool wasRunning);

    AnimatedColor animated_{kTransparent};
    // A spring must be named here, as a default MotionSpec is a snap.
    MotionSpec animation_{SpringSpec{}};
    bool reduced_ = false;
    // True between classBegin() and componentComplete().
    bool building_ = false;
    // Declared last so that it is destroyed first, before the members its callback uses.
    FrameDriver driver_;
};

} // namespace djmax::ui
