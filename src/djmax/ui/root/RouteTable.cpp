#include "djmax/ui/root/RouteTable.h"

#include "djmax/ui/root/RoomNavigation.h"

#include <algorithm>
#include <array>

namespace djmax::ui::routes {

namespace {

using namespace std::string_view_literals;

constexpr std::array ROUTES { "home"sv, "detail"sv, "b100-image"sv, "profile-card"sv, "alias-search"sv, "favorites"sv,
    "growth"sv, "stats"sv, "events"sv, "theme"sv, "account"sv, "profile"sv, "connection"sv, "about"sv, "help"sv,
    "help-detail"sv, "steam"sv, "steam-detail"sv, "steam-passes"sv };

constexpr std::array OWN_LISTS { "events"sv, "b100-image"sv, "profile-card"sv, "alias-search"sv, "detail"sv,
    "favorites"sv, "growth"sv, "stats"sv, "steam"sv, "steam-detail"sv, "steam-passes"sv, "help"sv };

} // namespace

std::span<const std::string_view> all()
{
    return ROUTES;
}

bool known(std::string_view route)
{
    return std::find(ROUTES.begin(), ROUTES.end(), route) != ROUTES.end();
}

bool ownsList(std::string_view route)
{
    return std::find(OWN_LISTS.begin(), OWN_LISTS.end(), route) != OWN_LISTS.end();
}

std::string backTarget(const RoomNavigation& at)
{
    if (at.route == "detail") {
        return at.origin;
    }
    if (at.route == "steam-detail") {
        return "steam";
    }
    if (at.route == "steam-passes") {
        return at.passOrigin;
    }
    if (at.route == "help-detail") {
        return "help";
    }
    return "home";
}

} // namespace djmax::ui::routes
