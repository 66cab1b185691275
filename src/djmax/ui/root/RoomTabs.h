#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace djmax::ui {

/// The five bottom tabs of the DJMAX room. A tab's value is not its position on the bar: the
/// saved `tab` keeps the value, and the bar looks it up in `TAB_ORDER`.
namespace tabs {

inline constexpr std::int32_t LIBRARY = 0;
inline constexpr std::int32_t SCORES = 1;
inline constexpr std::int32_t MINE = 2;
inline constexpr std::int32_t HOME = 3;
inline constexpr std::int32_t TOOLBOX = 4;

/// The tab values in the order the bar shows them.
inline constexpr std::array<std::int32_t, 5> TAB_ORDER { HOME, LIBRARY, SCORES, TOOLBOX, MINE };

/// One row of the tab table: its value, label and icon (a Material Symbols file under the shipped icons).
struct TabEntry {
    std::int32_t value;
    std::string_view label;
    std::string_view icon;
};

/// The bar's rows in display order.
[[nodiscard]] const std::array<TabEntry, 5>& mainTabs();

/// The position of `value` on the bar; a value that is not a tab is shown as the personal tab.
[[nodiscard]] std::int32_t position(std::int32_t value);

/// The page a tab value shows: the value itself for 0, 1, 3 and 4, the personal page for any other.
[[nodiscard]] std::int32_t page(std::int32_t value);

} // namespace tabs
} // namespace djmax::ui
