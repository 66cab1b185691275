/*
 * Turns a repeating sweep into the moving ends of a gradient. The frame clock sets the phase, and
 * the band's points are computed from phase and size when read, so a change of either emits
 * bandChanged. Changing `reduced` or `running` goes through restart(), which begins a new sweep
 * instead of resuming the old one.
 */
#include "ui/design/ShimmerPaint.h"

#include "ui/design/QtColor.h"

namespace design {

namespace {

constexpr double kStartPhase = -1.0;

} // namespace

ShimmerPaint::ShimmerPaint(QObject* parent)
    : QObject(parent)
    , sweep_(kStartPhase, 2.0, motion::TweenPlan { 1300, 0, motion::Easing::linear() }, motion::RepeatMode::Restart)
    , driver_(this, [this](int timeMs) { setPhase(sweep_.valueAt(timeMs)); })
{
    // Both flags start out in favour of sweeping, so the clock is asked to run from construction.
    restart();
}

void ShimmerPaint::setPalette(const ThemePalette& palette)
{
    if (palette != palette_) {
        palette_ = palette;
        Q_EMIT paletteChanged();
    }
}

void ShimmerPaint::setReduced(bool reduced)
{
    if (reduced != reduced_) {
        reduced_ = reduced;
        Q_EMIT reducedChanged();
        restart();
    }
}

void ShimmerPaint::setRunning(bool running)
{
    if (running != running_) {
        running_ = running;
        Q_EMIT runningChanged();
        restart();
    }
}

void ShimmerPaint::setWidth(qreal width)
{
    if (width != width_) {
        width_ = width;
        Q_EMIT sizeChanged();
        Q_EMIT bandChanged();
    }
}

void ShimmerPaint::setHeight(qreal height)
{
    if (height != height_) {
        height_ = height;
        Q_EMIT sizeChanged();
        Q_EMIT bandChanged();
    }
}

QColor ShimmerPaint::base() const
{
    return toQColor(palette_.palette().line);
}

QColor ShimmerPaint::highlight() const
{
    return toQColor(motion::kWhite.withAlpha(palette_.dark() ? 0.07f : 0.55f));
}

QPointF ShimmerPaint::bandStart() const
{
    // The band is 0.6 widths long. At width 200 it spans x from -320 to -200 at phase -1 and from
    // 280 to 400 at phase 2, so both ends lie outside the item at either limit.
    return { phase_ * width_ - 0.6 * width_, 0.0 };
}

QPointF ShimmerPaint::bandEnd() const
{
    return { phase_ * width_, height_ };
}

void ShimmerPaint::restart()
{
    driver_.stop();
    // Done even when the clock stays off, so a still placeholder rests with the band at its
    // starting place.
    setPhase(kStartPhase);
    if (running_ && !reduced_) {
        driver_.ensureRunning();
    }
}

void ShimmerPaint::setPhase(qreal phase)
{
    if (phase != phase_) {
        phase_ = phase;
        Q_EMIT bandChanged();
    }
}

} // namespace design
