/*
 * Paints a coloured glow whose strength and hue phase advance with the frames. Changes of active,
 * reduced or started go through restart(), which sets up the fade and the drift. onFrame() then
 * moves both on and stops the driver once neither is left, and paint() only reads the result. A
 * change of dark just repaints, as it has no effect on timing.
 */
#include "ui/design/AuroraPaint.h"

#include "ui/design/QtColor.h"
#include "ui/motion/AuroraLook.h"
#include "ui/motion/MotionTokens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace design {

AuroraPaint::AuroraPaint(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

void AuroraPaint::setActive(bool active)
{
    if (active == active_) {
        return;
    }
    active_ = active;
    Q_EMIT activeChanged();
    restart();
}

void AuroraPaint::setDark(bool dark)
{
    if (dark == dark_) {
        return;
    }
    dark_ = dark;
    Q_EMIT darkChanged();
    update();
}

void AuroraPaint::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    Q_EMIT reducedChanged();
    restart();
}

void AuroraPaint::setStarted(bool started)
{
    if (started == started_) {
        return;
    }
    started_ = started;
    Q_EMIT startedChanged();
    restart();
}

// Any change of the three inputs ends the running fade and drift and starts over from the
// current strength.
void AuroraPaint::restart()
{
    // Kept to compare at the end: a snap to 0 must be signalled and repainted here, because the
    // driver may be stopped and no frame would do it.
    const qreal before = intensity_.value();
    setDrifting(false);
    fading_ = false;
    if (!started_) {
        intensity_.snapTo(0);
    } else if (active_ || intensity_.value() != 0) {
        // Reached when fading in, or when fading out from a strength above 0. The hue keeps
        // drifting during a fade-out, so the glow does not freeze while it is still visible.
        if (!reduced_) {
            setDrifting(true);
        }
        const int durationMs = active_ ? motion::MotionTokens::auroraInMs : motion::MotionTokens::auroraOutMs;
        intensity_.animateTo(active_ ? 1.0 : 0.0, motion::TweenPlan { durationMs, 0, motion::Easing::standard() },
            driver_.ensureRunning());
        // Read back from the tween, not assumed: if nothing is left to fade and the aurora is
        // inactive, the drift has nothing to show and ends too.
        fading_ = intensity_.isRunning();
        if (!fading_ && !active_) {
            setDrifting(false);
        }
    }
    if (!fading_ && !drifting_) {
        driver_.stop();
    }
    if (intensity_.value() != before) {
        Q_EMIT intensityChanged();
        update();
    }
}

void AuroraPaint::setDrifting(bool drifting)
{
    // Forgotten even when the flag stays the same, so time spent at rest never counts as drift and
    // the phase goes on from where it stopped.
    lastDriftMs_.reset();
    if (drifting != drifting_) {
        drifting_ = drifting;
        Q_EMIT driftingChanged();
    }
}

void AuroraPaint::onFrame(int timeMs)
{
    if (fading_) {
        const qreal before = intensity_.value();
        fading_ = intensity_.update(timeMs);
        // A finished fade-out ends the drift in the same frame, which lets the driver stop below.
        // After a fade-in the drift carries on and keeps the driver running.
        if (!fading_ && !active_) {
            setDrifting(false);
        }
        if (intensity_.value() != before) {
            Q_EMIT intensityChanged();
        }
    }
    if (drifting_) {
        // The first frame of a drift only notes its time.
        if (lastDriftMs_) {
            // The step is the share of a cycle since the last frame: with a cycle of 7 s, a gap of
            // 70 ms adds 0.01, and a phase of 0.995 wraps to 0.005.
            const double step = static_cast<double>(timeMs - *lastDriftMs_) / motion::MotionTokens::auroraCycleMs;
            phase_ = std::fmod(phase_ + step, 1.0);
            Q_EMIT phaseChanged();
        }
        lastDriftMs_ = timeMs;
    }
    if (!fading_ && !drifting_) {
        driver_.stop();
    }
    update();
}

void AuroraPaint::paint(QPainter* painter)
{
    const qreal i = intensity_.value();
    const qreal w = width();
    const qreal band = 0.55 * height();
    // Besides skipping a glow too faint to see, this keeps the width above 0, since the radius
    // taken from it is a divisor below.
    if (i <= 0.004 || band <= 0 || w <= 0) {
        return;
    }
    // Reduced motion paints at phase 0 but leaves phase_ alone, so the drift later resumes from
    // its old place.
    const double ph = reduced_ ? 0.0 : std::fmod(phase_, 1.0);
    const double a = motion::AuroraLook::strength(i, dark_);
    painter->setPen(Qt::NoPen);

    QLinearGradient wash(0, 0, 0, 0.7 * band);
    wash.setColorAt(0, toQColor(motion::AuroraLook::color(ph, 0, 0.6 * a, dark_)));
    wash.setColorAt(1, Qt::transparent);
    painter->fillRect(boundingRect(), wash);

    const qreal radius = 0.62 * w;
    // The three glows take hue offsets of 0, -38 and -76, and sway out of step with one another by
    // up to 6% of the width to each side.
    for (int k = 0; k < 3; ++k) {
        const motion::Color color = motion::AuroraLook::color(ph, -38.0 * k, a, dark_);
        const double sway = std::sin(2 * std::numbers::pi * ph + 2.1 * k);
        const QPointF centre((motion::AuroraLook::kGlowAnchors[k] + 0.06 * sway) * w, 0);
        QRadialGradient glow(centre, radius);
        glow.setColorAt(0, toQColor(color));
        glow.setColorAt(0.55, toQColor(color.withAlpha(color.alphaF() * 0.45f)));
        glow.setColorAt(1, Qt::transparent);
        // Squashed vertically into an ellipse 0.62 W wide and 0.44 H deep.
        painter->save();
        // Moving the centre to the origin and back makes the scaling act about the centre, so the
        // glow keeps its place on the top edge. For an item 800 wide and 400 high, band is 220 and
        // radius 496; the factor 176 / 496 gives a depth of 176, which is 0.44 of the height.
        painter->translate(centre);
        painter->scale(1, 0.8 * band / radius);
        painter->translate(-centre);
        painter->setBrush(glow);
        painter->drawEllipse(centre, radius, radius);
        painter->restore();
    }
}

} // namespace design
