#include "djmax/ui/library/RoomLibrary.h"

namespace djmax::ui {

RoomLibrary::RoomLibrary(QObject* parent)
    : QObject(parent)
{
}

void RoomLibrary::setRoom(QObject* room)
{
    if (room_ != room) {
        room_ = room;
        Q_EMIT roomChanged();
    }
}

} // namespace djmax::ui
