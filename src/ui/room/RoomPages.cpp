#include "ui/room/RoomPages.h"

#include <utility>

namespace ui::room {

RoomPages::RoomPages(RoomPage routeFallback)
    : routeFallback_(std::move(routeFallback))
{
}

void RoomPages::setTabPage(int tab, RoomPage page)
{
    tabs_.insert(tab, std::move(page));
}

void RoomPages::setRoutePage(const QString& route, RoomPage page)
{
    routes_.insert(route, std::move(page));
}

std::optional<RoomPage> RoomPages::tabPage(int tab) const
{
    const auto found = tabs_.constFind(tab);
    if (found == tabs_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

const RoomPage& RoomPages::routePage(const QString& route) const
{
    const auto found = routes_.constFind(route);
    return found == routes_.constEnd() ? routeFallback_ : *found;
}

} // namespace ui::room
