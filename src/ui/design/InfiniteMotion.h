#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/design/MotionPlan.h"
#include "ui/motion/InfiniteRepeatable.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace design {

/// A number that runs from `from` to `to` with a timed `animation` forever, restarting or
/// reversing each time. It rests at `from` while stopped or under `reduced`; any change of
/// its inputs starts it over.
class InfiniteMotion : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(qreal from READ from WRITE setFrom NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal to READ to WRITE setTo NOTIFY inputsChanged FINAL)
    Q_PROPERTY(design::MotionPlan animation READ animation WRITE setAnimation NOTIFY inputsChanged FINAL)
    Q_PROPERTY(design::InfiniteMotion::Repeat repeat READ repeat WRITE setRepeat NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged FINAL)

public:
    enum Repeat { Restart, Reverse };
    Q_ENUM(Repeat)

    explicit InfiniteMotion(QObject* parent = nullptr);

    [[nodiscard]] qreal from() const { return from_; }
    void setFrom(qreal from);
    [[nodiscard]] qreal to() const { return to_; }
    void setTo(qreal to);
    [[nodiscard]] MotionPlan animation() const { return animation_; }
    /// Tweens and keyframes only; anything else is refused with a warning.
    void setAnimation(const MotionPlan& animation);
    [[nodiscard]] Repeat repeat() const { return repeat_; }
    void setRepeat(Repeat repeat);
    [[nodiscard]] bool running() const { return running_; }
    void setRunning(bool running);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] qreal value() const { return value_; }

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void valueChanged();

private:
    void restart();
    void onFrame(int timeMs);
    void setValue(qreal value);

    qreal from_ = 0;
    qreal to_ = 1;
    MotionPlan animation_ { motion::TweenPlan {} };
    Repeat repeat_ = Restart;
    bool running_ = true;
    bool reduced_ = false;
    bool building_ = false;
    qreal value_ = 0;
    std::optional<motion::InfiniteRepeatable> repeatable_;
    FrameDriver driver_;
};

} // namespace design
