/*
 * Advances a wrapping phase by frame time: the driver calls onFrame, which adds the elapsed share
 * of a cycle. Changing the running state or cycle goes through restart, which leaves the phase
 * alone.
 */
#include "ui/design/FlowPhase.h"

#include <QtGlobal>

#include <cmath>

namespace design {

FlowPhase::FlowPhase(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

void FlowPhase::setRunning(bool running)
{
    if (running == running_) {
        return;
    }
    running_ = running;
    Q_EMIT runningChanged();
    restart();
}

void FlowPhase::setCycleMs(int cycleMs)
{
    // onFrame divides by the cycle, so zero must never be stored.
    if (cycleMs <= 0) {
        qWarning("FlowPhase: the cycle must be above 0 ms");
        return;
    }
    if (cycleMs == cycleMs_) {
        return;
    }
    cycleMs_ = cycleMs;
    Q_EMIT cycleMsChanged();
    restart();
}

// The first frame of a run only notes its time, so the phase continues where it stopped.
void FlowPhase::restart()
{
    // The driver's clock begins again at 0 after a stop, so an old frame time would give a
    // negative step.
    driver_.stop();
    lastFrameMs_.reset();
    if (running_) {
        driver_.ensureRunning();
    }
}

void FlowPhase::onFrame(int timeMs)
{
    if (!lastFrameMs_) {
        lastFrameMs_ = timeMs;
        return;
    }
    const double step = static_cast<double>(timeMs - *lastFrameMs_) / cycleMs_;
    lastFrameMs_ = timeMs;
    // With a 1000 ms cycle, 0.99 plus a 20 ms step wraps to 0.01.
    const qreal next = std::fmod(phase_ + step, 1.0);
    if (next != phase_) {
        phase_ = next;
        Q_EMIT phaseChanged();
    }
}

} // namespace design
