#include "app/RoomCard.h"

namespace app {

RoomCard::RoomCard(QObject* parent)
    : QObject(parent)
{
}

void RoomCard::setRoom(QObject* room)
{
    if (room_ != room) {
        room_ = room;
        Q_EMIT roomChanged();
    }
}

} // namespace app
