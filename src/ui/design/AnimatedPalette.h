#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/design/ThemePalette.h"
#include "ui/motion/AnimatedColor.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace design {

/// Cross-fades the provided palette into each new `target` over 250 ms (at once under
/// `reduced`); `value` is the palette to provide in the current frame. The first target
/// given while QML builds the object shows without a fade.
class AnimatedPalette : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(design::ThemePalette target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(design::ThemePalette value READ value NOTIFY valueChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)

public:
    explicit AnimatedPalette(QObject* parent = nullptr);

    [[nodiscard]] ThemePalette target() const { return ThemePalette(target_); }
    void setTarget(const ThemePalette& target);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] ThemePalette value() const { return ThemePalette(value_); }
    [[nodiscard]] bool running() const;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void targetChanged();
    void reducedChanged();
    void valueChanged();
    void runningChanged();

private:
    void animate(bool snap);
    void onFrame(int timeMs);
    void refresh(bool wasRunning);

    Palette target_;
    Palette value_;
    motion::AnimatedColor bg_;
    motion::AnimatedColor panel_;
    motion::AnimatedColor line_;
    motion::AnimatedColor accent_;
    bool reduced_ = false;
    bool building_ = false;
    FrameDriver driver_;
};

} // namespace design
