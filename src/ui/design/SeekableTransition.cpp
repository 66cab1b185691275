/*
 * Puts signals and a frame clock around a motion::SeekableTransitionState. Calls that move the
 * transition take a snapshot, change the state and then publish what differs, so handlers run
 * after the change is made. The clock runs only for animations; seeking or snapping stops it
 * first, so no later frame moves the page away from under the finger.
 */
#include "ui/design/SeekableTransition.h"

namespace design {

SeekableTransition::SeekableTransition(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

QString SeekableTransition::currentState() const
{
    return QString::fromStdString(state_.currentState());
}

QString SeekableTransition::targetState() const
{
    return QString::fromStdString(state_.targetState());
}

void SeekableTransition::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    Q_EMIT reducedChanged();
}

void SeekableTransition::snapTo(const QString& state)
{
    const Snapshot before = snapshot();
    driver_.stop();
    state_.snapTo(state.toStdString());
    publish(before);
}

void SeekableTransition::seekTo(qreal fraction, const QString& target)
{
    const Snapshot before = snapshot();
    driver_.stop();
    state_.seekTo(fraction, target.toStdString());
    publish(before);
}

void SeekableTransition::animateTo(const QString& state, const MotionPlan& animation)
{
    const Snapshot before = snapshot();
    if (reduced_ || animation.isSnap()) {
        driver_.stop();
        state_.animateTo(state.toStdString(), motion::SnapPlan {}, 0);
    } else {
        state_.animateTo(state.toStdString(), animation.animation(), driver_.ensureRunning());
        // The state may have nothing to animate, and then the clock must not keep ticking.
        if (!state_.isRunning()) {
            driver_.stop();
        }
    }
    publish(before);
}

void SeekableTransition::onFrame(int timeMs)
{
    const Snapshot before = snapshot();
    if (!state_.update(timeMs)) {
        driver_.stop();
    }
    publish(before);
}

SeekableTransition::Snapshot SeekableTransition::snapshot() const
{
    return { state_.currentState(), state_.targetState(), state_.fraction(), state_.isRunning() };
}

// Compares with the live state, so a handler that moves the transition during one signal affects
// the later checks. At rest, a seek from 0.2 to 0.3 with the same target emits fractionChanged
// alone.
void SeekableTransition::publish(const Snapshot& before)
{
    if (before.current != state_.currentState() || before.target != state_.targetState()) {
        Q_EMIT statesChanged();
    }
    if (before.fraction != state_.fraction()) {
        Q_EMIT fractionChanged();
    }
    if (before.running != state_.isRunning()) {
        Q_EMIT runningChanged();
    }
}

} // namespace design
