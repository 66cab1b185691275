#include "djmax/ui/widgets/ModeBannerMotion.h"

#include "djmax/ui/widgets/AssetPaths.h"
#include "djmax/ui/widgets/ModeImages.h"
#include "ui/motion/MotionTokens.h"

#include <cmath>

namespace djmax::ui {

namespace {

motion::TweenPlan tween(int durationMs, int delayMs = 0)
{
    return motion::TweenPlan { durationMs, delayMs, motion::Easing::standard() };
}

} // namespace

ModeBannerMotion::ModeBannerMotion(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

void ModeBannerMotion::setMode(int mode)
{
    if (mode == mode_) {
        return;
    }
    const int previous = mode_;
    mode_ = mode;
    Q_EMIT modeChanged();
    if (building_ || reduced_) {
        settle();
        return;
    }
    const bool up = previous < mode;
    const int width = static_cast<int>(std::lround(imageWidth_));
    leavingMode_ = previous;
    const int now = driver_.ensureRunning();
    enterOpacity_.snapTo(0);
    enterOpacity_.animateTo(1, tween(240, 60), now);
    enterX_.snapTo(ModeImages::enterFrom(up, width));
    enterX_.animateTo(0, tween(320), now);
    exitOpacity_.snapTo(1);
    exitOpacity_.animateTo(0, tween(motion::MotionTokens::exitMs), now);
    exitX_.snapTo(0);
    exitX_.animateTo(ModeImages::exitTo(up, width), tween(240), now);
    Q_EMIT motionChanged();
    Q_EMIT imagesChanged();
}

void ModeBannerMotion::setDark(bool dark)
{
    if (dark != dark_) {
        dark_ = dark;
        Q_EMIT darkChanged();
        Q_EMIT imagesChanged();
    }
}

QUrl ModeBannerMotion::image() const
{
    return AssetPaths::drawableUrl(ModeImages::title(mode_, dark_));
}

QUrl ModeBannerMotion::leavingImage() const
{
    return leavingMode_ == 0 ? QUrl() : AssetPaths::drawableUrl(ModeImages::title(leavingMode_, dark_));
}

void ModeBannerMotion::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    Q_EMIT reducedChanged();
    if (reduced_) {
        settle();
    }
}

void ModeBannerMotion::setImageWidth(qreal width)
{
    if (width != imageWidth_) {
        imageWidth_ = width;
        Q_EMIT imageWidthChanged();
    }
}

void ModeBannerMotion::classBegin()
{
    building_ = true;
}

void ModeBannerMotion::componentComplete()
{
    building_ = false;
}

void ModeBannerMotion::settle()
{
    driver_.stop();
    leavingMode_ = 0;
    enterOpacity_.snapTo(1);
    enterX_.snapTo(0);
    exitOpacity_.snapTo(0);
    exitX_.snapTo(0);
    Q_EMIT motionChanged();
    Q_EMIT imagesChanged();
}

void ModeBannerMotion::onFrame(int timeMs)
{
    bool running = false;
    for (motion::AnimatedFloat* value : { &enterOpacity_, &enterX_, &exitOpacity_, &exitX_ }) {
        running |= value->update(timeMs);
    }
    // The old image stays until its exit has finished.
    const bool left = leavingMode_ != 0 && !exitOpacity_.isRunning() && !exitX_.isRunning();
    if (left) {
        leavingMode_ = 0;
    }
    if (!running) {
        driver_.stop();
    }
    Q_EMIT motionChanged();
    if (left) {
        Q_EMIT imagesChanged();
    }
}

} // namespace djmax::ui
