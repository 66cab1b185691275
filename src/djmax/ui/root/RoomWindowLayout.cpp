#include "djmax/ui/root/RoomWindowLayout.h"

#include <utility>

namespace djmax::ui {

RoomWindowLayout::RoomWindowLayout(std::function<void()> panesChanged, QObject* parent)
    : QObject(parent)
    , panesChanged_(std::move(panesChanged))
{
}

RoomWindowLayout::~RoomWindowLayout() = default;

void RoomWindowLayout::setSideNavigation(bool side)
{
    if (layout_.sideNavigation != side) {
        layout_.sideNavigation = side;
        Q_EMIT changed();
    }
}

void RoomWindowLayout::setTwoPane(bool twoPane)
{
    if (layout_.twoPane != twoPane) {
        layout_.twoPane = twoPane;
        Q_EMIT changed();
        panesChanged_();
    }
}

} // namespace djmax::ui
