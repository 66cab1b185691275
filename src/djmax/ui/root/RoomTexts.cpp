#include "djmax/ui/root/RoomTexts.h"

#include "djmax/data/AppData.h"

#include <array>

namespace djmax::ui::texts {

namespace {

using namespace std::string_view_literals;

struct Title {
    std::string_view route;
    std::string_view title;
};

constexpr std::array TITLES {
    Title { "detail", "歌曲详情" },
    Title { "b100-image", "B100成绩图" },
    Title { "profile-card", "个人成绩卡片" },
    Title { "alias-search", "别名搜索" },
    Title { "favorites", "收藏" },
    Title { "growth", "成长记录" },
    Title { "stats", "成绩统计" },
    Title { "events", "活动" },
    Title { "theme", "外观" },
    Title { "account", "账号中心" },
    Title { "profile", "账号中心" },
    Title { "connection", "查分设置" },
    Title { "about", "关于" },
    Title { "help", "帮助" },
    Title { "help-detail", "帮助" },
    Title { "steam", "DLC 优惠" },
    Title { "steam-detail", "价格历史" },
    Title { "steam-passes", "CLEAR PASS" },
};

constexpr std::array ACCOUNT { MenuEntry { "account", "账号中心", "outlined/account_circle" },
    MenuEntry { "connection", "查分设置", "outlined/link" } };
constexpr std::array RECORDS { MenuEntry { "favorites", "收藏", "filled/favorite" },
    MenuEntry { "growth", "成长记录", "filled/trending_up" }, MenuEntry { "stats", "成绩统计", "filled/leaderboard" } };
constexpr std::array SETTINGS { MenuEntry { "theme", "外观", "outlined/palette" },
    MenuEntry { "help", "帮助", "outlined/help_outline" }, MenuEntry { "about", "关于", "outlined/info" } };
constexpr std::array GROUPS { MenuGroup { "账号", ACCOUNT }, MenuGroup { "记录", RECORDS },
    MenuGroup { "设置", SETTINGS } };

} // namespace

std::string routeTitle(std::string_view route)
{
    for (const Title& entry : TITLES) {
        if (entry.route == route) {
            return std::string(entry.title);
        }
    }
    return std::string(route);
}

std::string playerLine(const AppData& data)
{
    if (!data.initialized) {
        return "正在读取本机数据";
    }
    if (data.preferences.demoMode) {
        return "演示数据";
    }
    if (data.preferences.nickname.empty()) {
        return "先设置查分玩家";
    }
    return "查分玩家：" + data.preferences.nickname;
}

std::string catalogLine(const AppData& data)
{
    if (!data.catalog) {
        return "曲库加载中";
    }
    return "共 " + std::to_string((*data.catalog)->songs.size()) + " 首";
}

std::span<const MenuGroup> mineMenu()
{
    return GROUPS;
}

} // namespace djmax::ui::texts
