#include "djmax/ui/root/RoomTexts.h"

#include "djmax/data/AppData.h"

#include <array>

namespace djmax::ui::texts {

namespace {

using namespace std::string_view_literals;

constexpr std::array ACCOUNT { MenuEntry { "account", "账号中心", "outlined/account_circle" },
    MenuEntry { "connection", "查分设置", "outlined/link" } };
constexpr std::array RECORDS { MenuEntry { "favorites", "收藏", "filled/favorite" },
    MenuEntry { "growth", "成长记录", "filled/trending_up" }, MenuEntry { "stats", "成绩统计", "filled/leaderboard" } };
constexpr std::array SETTINGS { MenuEntry { "theme", "外观", "outlined/palette" },
    MenuEntry { "help", "帮助", "outlined/help_outline" }, MenuEntry { "about", "关于", "outlined/info" } };
constexpr std::array GROUPS { MenuGroup { "账号", ACCOUNT }, MenuGroup { "记录", RECORDS },
    MenuGroup { "设置", SETTINGS } };

} // namespace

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
