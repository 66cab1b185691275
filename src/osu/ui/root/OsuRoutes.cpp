#include "osu/ui/root/OsuRoutes.h"

#include "osu/ui/root/OsuRoomTexts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace osu::ui {

namespace routes {

namespace {

struct Titled {
    std::string_view route;
    QString (*title)();
};

constexpr std::array<Titled, 12> kTitles { {
    { "analysis", &OsuRoomTexts::analysis },
    { "account", &OsuRoomTexts::account },
    { "profile", &OsuRoomTexts::account },
    { "theme", &OsuRoomTexts::appearance },
    { "history", &OsuRoomTexts::history },
    { "api", &OsuRoomTexts::api },
    { "score-detail", &OsuRoomTexts::scoreDetail },
    { "search", &OsuRoomTexts::search },
    { "map-detail", &OsuRoomTexts::mapDetail },
    { "preview", &OsuRoomTexts::preview },
    { "profile-card", &OsuRoomTexts::profileCard },
    { "about", &OsuRoomTexts::about },
} };

constexpr std::array<std::string_view, 5> kGated { "api", "search", "score-detail", "map-detail", "profile-card" };

} // namespace

const std::vector<std::string_view>& subRoutes()
{
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> list;
        for (const Titled& entry : kTitles) {
            list.push_back(entry.route);
        }
        return list;
    }();
    return all;
}

bool isSubRoute(std::string_view route)
{
    return std::any_of(kTitles.begin(), kTitles.end(), [route](const Titled& entry) { return entry.route == route; });
}

bool isRetired(std::string_view route)
{
    return route == "player" || route == "api-help";
}

std::string routeOf(const std::vector<std::string>& stack)
{
    if (stack.empty() || isRetired(stack.back())) {
        return std::string(HOME);
    }
    return stack.back();
}

std::vector<std::string> repaired(std::vector<std::string> stack)
{
    std::erase_if(stack, [](const std::string& route) { return isRetired(route); });
    if (stack.empty()) {
        stack.emplace_back(HOME);
    }
    return stack;
}

std::string previousRoute(const std::vector<std::string>& stack)
{
    if (stack.size() < 2) {
        return std::string(HOME);
    }
    return stack[stack.size() - 2];
}

int tabForSection(std::int64_t section)
{
    if (section >= 6 && section <= 9) {
        return static_cast<int>(section - 6);
    }
    return section == 1 ? 3 : 0;
}

std::string titleOf(std::string_view route, int tab)
{
    if (route == HOME) {
        const std::vector<OsuTab>& tabs = osuTabs();
        return tab >= 0 && tab < static_cast<int>(tabs.size())
            ? tabs[static_cast<std::size_t>(tab)].label().toStdString()
            : std::string();
    }
    for (const Titled& entry : kTitles) {
        if (entry.route == route) {
            return entry.title().toStdString();
        }
    }
    return OsuRoomTexts::about().toStdString();
}

int depthOf(std::string_view route)
{
    if (route == HOME) {
        return 0;
    }
    if (route == "map-detail") {
        return 2;
    }
    if (route == "analysis" || route == "preview") {
        return 3;
    }
    return 1;
}

bool needsAccount(std::string_view route, int tab)
{
    if (route == HOME) {
        return tab == 1;
    }
    return std::find(kGated.begin(), kGated.end(), route) != kGated.end();
}

std::string loginPage(std::string_view route)
{
    return route == HOME ? std::string("scores") : std::string(route);
}

std::string listKeyOf(std::string_view route, int tab, int ruleset)
{
    if (isSubRoute(route)) {
        return std::string(route);
    }
    switch (tab) {
    case 0:
        return "home:0";
    case 1:
        return "home:1:" + std::to_string(std::clamp(ruleset, 0, 3));
    case 2:
        return "home:2";
    default:
        return "home:3";
    }
}

int sectionKeyOf(std::string_view route, int tab)
{
    return route == HOME ? tab : -1;
}

} // namespace routes

const std::vector<OsuTab>& osuTabs()
{
    static const std::vector<OsuTab> tabs {
        { "outlined/home", &OsuRoomTexts::homeTab },
        { "outlined/leaderboard", &OsuRoomTexts::scoresTab },
        { "outlined/handyman", &OsuRoomTexts::toolboxTab },
        { "outlined/person_outline", &OsuRoomTexts::mineTab },
    };
    return tabs;
}

} // namespace osu::ui
