#include "djmax/ui/steam/RoomSteam.h"

namespace djmax::ui {

RoomSteam::RoomSteam(QObject* parent)
    : QObject(parent)
{
}

void RoomSteam::setRoom(QObject* room)
{
    if (room_ != room) {
        room_ = room;
        Q_EMIT roomChanged();
    }
}

SteamScreens* RoomSteam::screens() const
{
    return room_ != nullptr ? room_->findChild<SteamScreens*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace djmax::ui
