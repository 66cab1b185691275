#include "djmax/ui/root/RoomTabs.h"

#include <algorithm>

namespace djmax::ui::tabs {

const std::array<TabEntry, 5>& mainTabs()
{
    static const std::array<TabEntry, 5> table {
        TabEntry { HOME, "首页", "filled/home" },
        TabEntry { LIBRARY, "曲库", "filled/album" },
        TabEntry { SCORES, "成绩", "filled/emoji_events" },
        TabEntry { TOOLBOX, "工具箱", "filled/build" },
        TabEntry { MINE, "我的", "outlined/person_outline" },
    };
    return table;
}

std::int32_t page(std::int32_t value)
{
    switch (value) {
    case LIBRARY:
    case SCORES:
    case HOME:
    case TOOLBOX:
        return value;
    default:
        return MINE;
    }
}

std::int32_t position(std::int32_t value)
{
    const auto found = std::find(TAB_ORDER.begin(), TAB_ORDER.end(), page(value));
    return static_cast<std::int32_t>(found - TAB_ORDER.begin());
}

} // namespace djmax::ui::tabs
