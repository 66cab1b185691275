#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/motion/AnimatedFloat.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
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
    /// The title pictures are drawn for the dark or the light theme.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged FINAL)
    /// The title picture of `mode`, and of the leaving mode while there is one (else empty).
    Q_PROPERTY(QUrl image READ image NOTIFY imagesChanged FINAL)
    Q_PROPERTY(QUrl leavingImage READ leavingImage NOTIFY imagesChanged FINAL)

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
    [[nodiscard]] bool dark() const { return dark_; }
    void setDark(bool dark);
    [[nodiscard]] QUrl image() const;
    [[nodiscard]] QUrl leavingImage() const;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void modeChanged();
    void reducedChanged();
    void imageWidthChanged();
    void motionChanged();
    void darkChanged();
    void imagesChanged();

private:
    void settle();
    void onFrame(int timeMs);

    int mode_ = 4;
    bool reduced_ = false;
    bool dark_ = true;
    bool building_ = false;
    qreal imageWidth_ = 0;
    int leavingMode_ = 0;
    motion::AnimatedFloat enterX_ { 0.0 };
    motion::AnimatedFloat enterOpacity_ { 1.0 };
    motion::AnimatedFloat exitX_ { 0.0 };
    motion::AnimatedFloat exitOpacity_ { 0.0 };
    design::FrameDriver driver_;
};

} // namespace djmax::ui
