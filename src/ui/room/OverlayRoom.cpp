#include "ui/room/OverlayRoom.h"

#include <utility>

namespace ui::room {

OverlayRoom::OverlayRoom(QString name, QUrl page, QObject* parent)
    : QObject(parent)
    , name_(std::move(name))
    , page_(std::move(page))
{
}

OverlayRoom::~OverlayRoom() = default;

void OverlayRoom::openRoom()
{
    if (open_) {
        return;
    }
    open_ = true;
    ++generation_;
    prepareOpen();
    Q_EMIT openChanged();
    followOpen();
}

void OverlayRoom::closeRoom()
{
    if (!open_) {
        return;
    }
    open_ = false;
    prepareOpen();
    Q_EMIT openChanged();
    followOpen();
}

} // namespace ui::room
