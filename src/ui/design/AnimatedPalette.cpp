/*
 * Moves four colours of the palette towards a target and rebuilds the shown palette from them. A
 * new target takes effect in target_ at once, while value_ follows frame by frame. setTarget() and
 * setReduced() go through animate(), which either snaps the colours or starts their tweens; the
 * driver then calls onFrame() until none of them runs. Both paths end in refresh(), which sends
 * the signals for value and running.
 */
#include "ui/design/AnimatedPalette.h"

#include "ui/design/PaletteCrossFade.h"

namespace design {

namespace {

constexpr motion::TweenPlan kCrossFade { 250, 0, motion::Easing::standard() };

} // namespace

AnimatedPalette::AnimatedPalette(QObject* parent)
    : QObject(parent)
    , target_(defaultPalette())
    , value_(target_)
    , bg_(target_.bg)
    , panel_(target_.panel)
    , line_(target_.line)
    , accent_(target_.accent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

bool AnimatedPalette::running() const
{
    return bg_.isRunning() || panel_.isRunning() || line_.isRunning() || accent_.isRunning();
}

void AnimatedPalette::setTarget(const ThemePalette& target)
{
    if (target.palette() == target_) {
        return;
    }
    target_ = target.palette();
    Q_EMIT targetChanged();
    // While QML is still building the object there is no earlier look to fade from, so the first
    // target snaps.
    animate(building_ || reduced_);
}

void AnimatedPalette::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    Q_EMIT reducedChanged();
    // Turning reduced on during a fade jumps to its end; turning it off leaves the colours alone
    // until the next target.
    if (reduced && running()) {
        animate(true);
    }
}

void AnimatedPalette::classBegin()
{
    building_ = true;
}

void AnimatedPalette::componentComplete()
{
    building_ = false;
}

void AnimatedPalette::animate(bool snap)
{
    // Read before the colours change, so that refresh() can tell whether running flipped.
    const bool wasRunning = running();
    if (snap) {
        driver_.stop();
        bg_.snapTo(target_.bg);
        panel_.snapTo(target_.panel);
        line_.snapTo(target_.line);
        accent_.snapTo(target_.accent);
    } else {
        // One start time for all four tweens keeps the colours in step.
        const double now = driver_.ensureRunning();
        bg_.animateTo(target_.bg, kCrossFade, now);
        panel_.animateTo(target_.panel, kCrossFade, now);
        line_.animateTo(target_.line, kCrossFade, now);
        accent_.animateTo(target_.accent, kCrossFade, now);
    }
    refresh(wasRunning);
}

void AnimatedPalette::onFrame(int timeMs)
{
    bg_.update(timeMs);
    panel_.update(timeMs);
    line_.update(timeMs);
    accent_.update(timeMs);
    if (!running()) {
        driver_.stop();
    }
    // A frame belongs to a running fade, so true is passed: on the last frame running() is false
    // and runningChanged goes out.
    refresh(true);
}

void AnimatedPalette::refresh(bool wasRunning)
{
    const Palette next = crossFadePalette(target_, { bg_.value(), panel_.value(), line_.value(), accent_.value() });
    if (next != value_) {
        value_ = next;
        Q_EMIT valueChanged();
    }
    if (running() != wasRunning) {
        Q_EMIT runningChanged();
    }
}

} // namespace design
