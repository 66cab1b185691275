#include "app/RoomB100.h"

namespace app {

RoomB100::RoomB100(QObject* parent)
    : QObject(parent)
{
}

void RoomB100::setRoom(QObject* room)
{
    if (room_ != room) {
        room_ = room;
        Q_EMIT roomChanged();
    }
}

} // namespace app
