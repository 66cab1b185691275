#include "ui/design/RoomPredictiveBackHandler.h"

#include "ui/design/RoomBackMotionQml.h"
#include "ui/design/SeekableTransition.h"
#include "ui/motion/RoomBackGesture.h"
#include "ui/motion/UiClock.h"

namespace design {

RoomPredictiveBackHandler::RoomPredictiveBackHandler(QQuickItem* parent)
    : BackHandlerItem(parent)
{
    connect(this, &QQuickItem::enabledChanged, this, &RoomPredictiveBackHandler::checkFit);
    connect(this, &BackHandlerItem::allowedChanged, this, &RoomPredictiveBackHandler::checkFit);
}

RoomPredictiveBackHandler::~RoomPredictiveBackHandler()
{
    gesture_.reset();
    if (motion_) {
        motion_->reset();
    }
}

void RoomPredictiveBackHandler::setCurrent(const QString& current)
{
    if (current_ != current) {
        current_ = current;
        Q_EMIT currentChanged();
        checkFit();
    }
}

void RoomPredictiveBackHandler::setTarget(const QString& target)
{
    if (target_ != target) {
        target_ = target;
        Q_EMIT targetChanged();
        checkFit();
    }
}

void RoomPredictiveBackHandler::setReduced(bool reduced)
{
    if (reduced_ != reduced) {
        reduced_ = reduced;
        Q_EMIT reducedChanged();
    }
}

void RoomPredictiveBackHandler::setTransition(SeekableTransition* transition)
{
    if (transition_ != transition) {
        transition_ = transition;
        adapter_.setTransition(transition);
        Q_EMIT transitionChanged();
    }
}

void RoomPredictiveBackHandler::setMotion(RoomBackMotionQml* motion)
{
    if (motion_ == motion) {
        return;
    }
    gesture_.reset();
    if (motion_) {
        motion_->reset();
    }
    motion_ = motion;
    Q_EMIT motionChanged();
}

void RoomPredictiveBackHandler::handleBack()
{
    // A back without a gesture is a gesture without progress: performed at once.
    gestureStarted();
    gestureEnded(true);
}

void RoomPredictiveBackHandler::gestureStarted()
{
    gesture_.reset();
    if (!motion_ || !takesBack()) {
        return;
    }
    const QString owner = current_;
    const QString target = target_;
    motion::RoomBackMotion::Gesture setup;
    setup.owner = owner.toStdString();
    setup.target = target.toStdString();
    setup.reduced = reduced_;
    setup.transition = &adapter_;
    setup.stillCurrent = [this, owner, target] { return takesBack() && current_ == owner && target_ == target; };
    setup.onBack = [this] { Q_EMIT back(); };
    gesture_ = std::make_unique<motion::RoomBackGesture>(motion_->motion(), std::move(setup));
    motion_->publish();
}

void RoomPredictiveBackHandler::gestureProgressed(const BackGestureStep& step)
{
    if (!gesture_ || !motion_) {
        return;
    }
    if (!gesture_->onEvent({ step.progress, step.y, step.edge, motion::elapsedUiMillis() })) {
        gesture_.reset();
    }
    motion_->publish();
}

void RoomPredictiveBackHandler::gestureEnded(bool performed)
{
    if (!gesture_ || !motion_) {
        return;
    }
    // Released first: the back it may perform can replace this handler.
    const std::unique_ptr<motion::RoomBackGesture> gesture = std::move(gesture_);
    const QPointer<RoomBackMotionQml> motion = motion_;
    const double now = motion->now();
    if (performed) {
        gesture->onComplete(now);
    } else {
        gesture->onCancel(now);
    }
    if (motion) {
        motion->publish();
    }
}

void RoomPredictiveBackHandler::checkFit()
{
    if (!motion_) {
        return;
    }
    const motion::RoomBackMotion& motion = motion_->motion();
    if (motion.active()
        && !(takesBack() && current_.toStdString() == motion.owner() && target_.toStdString() == motion.target())) {
        gesture_.reset();
        motion_->reset();
    }
}

} // namespace design
