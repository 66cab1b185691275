#include "djmax/ui/root/RoomActivity.h"

#include <utility>

namespace djmax::ui {

RoomActivity::RoomActivity(std::function<void()> moved, QObject* parent)
    : QObject(parent)
    , moved_(std::move(moved))
{
}

RoomActivity::~RoomActivity() = default;

void RoomActivity::setResumed(bool resumed)
{
    if (resumed_ != resumed) {
        resumed_ = resumed;
        Q_EMIT changed();
        moved_();
    }
}

void RoomActivity::setRoomBackAllowed(bool allowed)
{
    if (roomBackAllowed_ != allowed) {
        roomBackAllowed_ = allowed;
        Q_EMIT changed();
        moved_();
    }
}

void RoomActivity::setHomeShowing(bool showing)
{
    if (homeShowing_ != showing) {
        homeShowing_ = showing;
        Q_EMIT changed();
    }
}

} // namespace djmax::ui
