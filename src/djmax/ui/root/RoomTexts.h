#pragma once

#include <span>
#include <string>
#include <string_view>

namespace djmax {
struct AppData;
}

namespace djmax::ui::texts {

/// Whose records the room shows: the demo note, the player's nickname, or the way to set one.
[[nodiscard]] std::string playerLine(const AppData& data);

/// How many songs the catalog holds, or that it is still loading.
[[nodiscard]] std::string catalogLine(const AppData& data);

/// One row of the personal menu.
struct MenuEntry {
    std::string_view route;
    std::string_view title;
    std::string_view icon;
};

/// One group of the personal menu.
struct MenuGroup {
    std::string_view title;
    std::span<const MenuEntry> rows;
};

/// The personal menu: "账号", "记录" and "设置".
[[nodiscard]] std::span<const MenuGroup> mineMenu();

} // namespace djmax::ui::texts
