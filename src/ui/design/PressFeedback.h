#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/motion/AnimatedFloat.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace design {

/// The scale of an element while a finger presses it: 0.97 pressed, 1 otherwise, moved by
/// the press spring (a slight overshoot) or at once under `reduced`. Bind the element's
/// `scale` to it; the pivot is its centre.
class PressFeedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY pressedChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged FINAL)

public:
    explicit PressFeedback(QObject* parent = nullptr);

    [[nodiscard]] bool pressed() const { return pressed_; }
    void setPressed(bool pressed);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] qreal scale() const { return scale_.value(); }

Q_SIGNALS:
    void pressedChanged();
    void reducedChanged();
    void scaleChanged();

private:
    void retarget();
    void onFrame(int timeMs);

    bool pressed_ = false;
    bool reduced_ = false;
    motion::AnimatedFloat scale_ { 1.0 };
    FrameDriver driver_;
};

} // namespace design
