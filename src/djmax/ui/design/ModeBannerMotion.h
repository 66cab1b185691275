#pragma once

#include "djmax/ui/design/FrameDriver.h"
#include "ui/motion/AnimatedFloat.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The swap of the mode banner's title image when the key mode changes: the new image fades
/// in (240 ms after 60 ms) while sliding in from a quarter of its width, the old one fades out
/// (150 ms) while sliding a fifth of its width the other way (240 ms); a higher mode comes
/// from the right. Under `reduced` the image swaps at once.
class ModeBannerMotion : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    /// The width of the title images in pixels, which sets the slide distances.
    Q_PROPERTY(qreal imageWidth READ imageWidth WRITE setImageWidth NOTIFY imageWidthChanged FINAL)
    /// The mode whose image is leaving, or 0 when none is.
    Q_PROPERTY(int leavingMode READ leavingMode NOTIFY motionChanged FINAL)
    Q_PROPERTY(qreal enterX READ enterX NOTIFY motionChanged FINAL)
    Q_PROPERTY(qreal enterOpacity READ enterOpacity NOTIFY motionChanged FINAL)
    Q_PROPERTY(qreal exitX READ exitX NOTIFY motionChanged FINAL)
    Q_PROPERTY(qreal exitOpacity READ exitOpacity NOTIFY motionChanged FINAL)

public:
    explicit ModeBannerMotion(QObject* parent = nullptr);

    [[nodiscard]] int mode() const { return mode_; }
    void setMode(int mode);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] qreal imageWidth() const { return imageWidth_; }
    void setImageWidth(qreal width);
    [[nodiscard]] int leavingMode() const { return leavingMode_; }
    [[nodiscard]] qreal enterX() const { return enterX_.value(); }
    [[nodiscard]] qreal enterOpacity() const { return enterOpacity_.value(); }
    [[nodiscard]] qreal exitX() const { return exitX_.value(); }
    [[nodiscard]] qreal exitOpacity() const { return exitOpacity_.value(); }

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void modeChanged();
    void reducedChanged();
    void imageWidthChanged();
    void motionChanged();

private:
    void settle();
    void onFrame(int timeMs);

    int mode_ = 4;
    bool reduced_ = false;
    bool building_ = false;
    qreal imageWidth_ = 0;
    int leavingMode_ = 0;
    motion::AnimatedFloat enterX_ { 0.0 };
    motion::AnimatedFloat enterOpacity_ { 1.0 };
    motion::AnimatedFloat exitX_ { 0.0 };
    motion::AnimatedFloat exitOpacity_ { 0.0 };
    FrameDriver driver_;
};

} // namespace djmax::ui
