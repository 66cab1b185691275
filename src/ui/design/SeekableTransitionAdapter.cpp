/*
 * Passes the calls of a motion::BackTransition on to a QML SeekableTransition, converting keys to
 * QString and the tween to a MotionPlan. The QPointer clears itself when the transition is
 * destroyed; from then on commands do nothing and the reads give 0 and false.
 */
#include "ui/design/SeekableTransitionAdapter.h"

#include "ui/design/SeekableTransition.h"

namespace design {

SeekableTransitionAdapter::SeekableTransitionAdapter(SeekableTransition* transition)
    : transition_(transition)
{
}

double SeekableTransitionAdapter::fraction() const
{
    return transition_ ? transition_->fraction() : 0.0;
}

void SeekableTransitionAdapter::snapTo(const std::string& key)
{
    if (transition_) {
        transition_->snapTo(QString::fromStdString(key));
    }
}

void SeekableTransitionAdapter::seekTo(double fraction, const std::string& target)
{
    if (transition_) {
        transition_->seekTo(fraction, QString::fromStdString(target));
    }
}

void SeekableTransitionAdapter::animateTo(const std::string& key, const motion::TweenPlan& tween, double nowMs)
{
    Q_UNUSED(nowMs);
    if (transition_) {
        // A transition with `reduced` set lands at once here, whatever the tween.
        transition_->animateTo(QString::fromStdString(key), MotionPlan(tween));
    }
}

bool SeekableTransitionAdapter::isRunning() const
{
    return transition_ && transition_->running();
}

} // namespace design
