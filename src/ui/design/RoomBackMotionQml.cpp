#include "ui/design/RoomBackMotionQml.h"

namespace design {

RoomBackMotionQml::RoomBackMotionQml(QObject* parent)
    : QObject(parent)
    , motion_(std::make_unique<motion::RoomBackMotion>(std::string()))
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

void RoomBackMotionQml::componentComplete()
{
    motion_ = std::make_unique<motion::RoomBackMotion>(initialKey_.toStdString());
}

void RoomBackMotionQml::reset()
{
    motion_->reset();
    publish();
}

void RoomBackMotionQml::publish()
{
    if (!motion_->settling()) {
        driver_.stop();
    }
    Q_EMIT changed();
}

void RoomBackMotionQml::onFrame(int timeMs)
{
    motion_->frame(timeMs);
    publish();
}

} // namespace design
