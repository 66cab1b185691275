#include "djmax/ui/chrome/PageHeaderRules.h"

#include <algorithm>
#include <array>

namespace djmax::ui::headers {

namespace {

struct RouteTitle {
    std::string_view route;
    std::string_view title;
};

constexpr std::array ROUTE_TITLES {
    RouteTitle { "steam", "DLC 优惠" },
    RouteTitle { "steam-detail", "价格走势" },
    RouteTitle { "steam-passes", "CLEAR PASS" },
    RouteTitle { "favorites", "收藏" },
    RouteTitle { "growth", "成长记录" },
    RouteTitle { "stats", "成绩统计" },
    RouteTitle { "theme", "外观" },
    RouteTitle { "profile", "账号中心" },
    RouteTitle { "account", "账号中心" },
    RouteTitle { "connection", "查分玩家" },
    RouteTitle { "help", "帮助" },
    RouteTitle { "b100-image", "生成B100成绩图" },
    RouteTitle { "profile-card", "生成个人成绩卡片" },
    RouteTitle { "alias-search", "别名搜索" },
    RouteTitle { "events", "活动" },
};

constexpr std::int32_t LIBRARY = 0;
constexpr std::int32_t SCORES = 1;
constexpr std::int32_t HOME = 3;
constexpr std::int32_t TOOLBOX = 4;

std::string_view homeTitle(const HeaderPage& page)
{
    switch (page.section) {
    case LIBRARY:
        return "SONG SELECT";
    case SCORES:
        return page.scoreTab == "recommend" ? "吃分推荐" : "BEST 100";
    case HOME:
        return "首页";
    case TOOLBOX:
        return "工具箱";
    default:
        return "MY SPACE";
    }
}

} // namespace

bool shown(std::string_view route)
{
    return route != "detail";
}

std::string title(const HeaderPage& page)
{
    if (page.route == "home") {
        return std::string(homeTitle(page));
    }
    if (page.route == "help-detail") {
        return std::string(page.helpTopicTitle);
    }
    const auto entry = std::find_if(
        ROUTE_TITLES.begin(), ROUTE_TITLES.end(), [&](const RouteTitle& row) { return row.route == page.route; });
    return std::string(entry != ROUTE_TITLES.end() ? entry->title : "关于");
}

bool backShown(const HeaderPage& page)
{
    return page.route != "home" || (page.section == LIBRARY && page.libraryPlaceSaved);
}

} // namespace djmax::ui::headers
