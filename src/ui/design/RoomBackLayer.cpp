#include "ui/design/RoomBackLayer.h"

#include "ui/design/RoomBackMotionQml.h"

namespace design {

RoomBackLayer::RoomBackLayer(QObject* parent)
    : QObject(parent)
{
    connect(this, &RoomBackLayer::inputChanged, this, &RoomBackLayer::update);
}

void RoomBackLayer::setMotion(RoomBackMotionQml* motion)
{
    if (motion_ == motion) {
        return;
    }
    disconnect(motionChanges_);
    motion_ = motion;
    if (motion_) {
        motionChanges_ = connect(motion_, &RoomBackMotionQml::changed, this, &RoomBackLayer::update);
    }
    Q_EMIT inputChanged();
}

void RoomBackLayer::update()
{
    motion::RoomBackLayerLook::Input input;
    if (motion_) {
        input.active = motion_->active();
        input.leaving = motion_->owner() == key_;
        input.commitProgress = motion_->commitProgress();
        input.verticalDrag = motion_->verticalDrag();
        input.edge = motion_->edge();
    }
    input.reduced = reduced_;
    input.progress = progress_;
    input.width = width_;
    input.height = height_;
    input.dark = dark_;
    look_ = motion::RoomBackLayerLook::of(input);
    Q_EMIT lookChanged();
}

} // namespace design
