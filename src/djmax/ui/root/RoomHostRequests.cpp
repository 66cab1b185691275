#include "djmax/ui/root/RoomHostRequests.h"

#include <utility>

namespace djmax::ui {

RoomHostRequests::RoomHostRequests(Actions actions, QObject* parent)
    : QObject(parent)
    , actions_(std::move(actions))
{
}

RoomHostRequests::~RoomHostRequests() = default;

void RoomHostRequests::setOpenRequest(qint64 request)
{
    if (request == openRequest_) {
        return;
    }
    openRequest_ = request;
    Q_EMIT changed();
    if (request > 0) {
        actions_.openAbout();
    }
}

void RoomHostRequests::setPassRequest(qint64 request)
{
    if (request == passRequest_) {
        return;
    }
    passRequest_ = request;
    Q_EMIT changed();
    if (request > 0) {
        actions_.openPasses();
    }
}

} // namespace djmax::ui
