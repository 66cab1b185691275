/*
 * Gives page titles as literal text and decides on the back button, from the arguments alone.
 * pageTitle asks homeTitle for "home", returns the caller's text for "help-detail" and otherwise
 * searches the table, ending with "关于" when no row matches.
 */
#include "djmax/ui/chrome/PageTitle.h"

#include <array>
#include <utility>

namespace djmax::ui {

namespace {

// The size has to equal the number of rows: a larger one would add empty pairs, and an empty route
// would then match one and get an empty title instead of the fallback.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kRouteTitles = {{
    {"steam", "DLC 优惠"},
    {"steam-detail", "价格走势"},
    {"steam-passes", "CLEAR PASS"},
    {"favorites", "收藏"},
    {"growth", "成长记录"},
    {"stats", "成绩统计"},
    {"theme", "外观"},
    {"profile", "账号中心"},
    {"account", "账号中心"},
    {"connection", "查分玩家"},
    {"help", "帮助"},
    {"b100-image", "生成B100成绩图"},
    {"profile-card", "生成个人成绩卡片"},
    {"alias-search", "别名搜索"},
    {"events", "活动"},
}};

std::string homeTitle(std::int32_t section, std::string_view scoreTab)
{
    switch (section) {
    case 0:
        return "SONG SELECT";
    case 1:
        return scoreTab == "recommend" ? "吃分推荐" : "BEST 100";
    case 3:
        return "首页";
    case 4:
        return "工具箱";
    // Any section without a case, such as 2 or -1, ends here.
    default:
        return "MY SPACE";
    }
}

} // namespace

std::string pageTitle(std::string_view route, std::int32_t section, std::string_view scoreTab,
    std::string_view helpTitle)
{
    if (route == "home") {
        return homeTitle(section, scoreTab);
    }
    if (route == "help-detail") {
        return std::string(helpTitle);
    }
    for (const auto& [name, title] : kRouteTitles) {
        if (name == route) {
            return std::string(title);
        }
    }
    return "关于";
}

bool headerHasBack(std::string_view route, std::int32_t section, bool libraryReturnSaved)
{
    if (route != "home") {
        return true;
    }
    return section == 0 && libraryReturnSaved;
}

} // namespace djmax::ui
