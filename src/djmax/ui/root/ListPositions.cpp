#include "djmax/ui/root/ListPositions.h"

#include "djmax/ui/root/RoomNavigation.h"
#include "djmax/ui/root/RoomTabs.h"
#include "djmax/ui/root/RouteTable.h"

namespace djmax::ui {

namespace {

constexpr std::array<std::int32_t, 4> BUTTONS { 4, 5, 6, 8 };

} // namespace

std::string_view ListPositions::boardTab(const std::array<std::string, 4>& boardTabs, std::int32_t mode)
{
    for (std::size_t i = 0; i < BUTTONS.size(); ++i) {
        if (BUTTONS[i] == mode) {
            return boardTabs[i];
        }
    }
    return "basic";
}

std::string ListPositions::boardList(std::string_view boardTab, std::int32_t mode)
{
    const std::string_view family = boardTab == "new" || boardTab == "selection" ? boardTab : "other";
    return "board:" + std::string(family) + ":" + std::to_string(mode);
}

std::string ListPositions::scoresList(
    std::string_view scoreTab, std::int32_t mode, const std::array<std::string, 4>& boardTabs)
{
    if (scoreTab == "recommend") {
        return "recommend";
    }
    return boardList(boardTab(boardTabs, mode), mode);
}

std::string ListPositions::listForPage(const RoomNavigation& at, std::string_view page, std::int32_t tab, bool levels,
    const std::array<std::string, 4>& boardTabs)
{
    if (page != "home") {
        return routes::ownsList(page) ? "route:" + std::string(page) : std::string("route");
    }
    switch (tabs::page(tab)) {
    case tabs::LIBRARY:
        return levels ? "levels" : "library";
    case tabs::MINE:
        return "mine";
    case tabs::HOME:
        return "home";
    case tabs::TOOLBOX:
        return "toolbox";
    default:
        break;
    }
    const bool behindCard = page == at.origin && at.route == "detail" && at.detailTransition == "card";
    return scoresList(at.scoreTab, behindCard ? at.sourceMode : at.mode, boardTabs);
}

ListPosition ListPositions::at(const std::string& list) const
{
    const auto found = positions_.find(list);
    return found == positions_.end() ? ListPosition {} : found->second;
}

void ListPositions::report(const std::string& list, ListPosition position)
{
    positions_.insert_or_assign(list, position);
}

bool ListPositions::align(const std::string& source, const std::string& target, std::int32_t threshold)
{
    if (source == target) {
        return false;
    }
    const ListPosition from = at(source);
    if (from.index > threshold) {
        return false;
    }
    positions_.insert_or_assign(target, from);
    return true;
}

std::int32_t ListPositions::scrollDistance(ListPosition position)
{
    return position.index != 0 ? 100000 : position.offset;
}

} // namespace djmax::ui
