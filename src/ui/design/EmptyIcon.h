#pragma once

#include <string_view>

namespace design {

/// The icon of an empty-state panel, chosen from the words of its message: favourites,
/// records, songs and charts, history, else the plain information icon. Icons are named by
/// their path under the shipped icon folder ("filled/leaderboard").
[[nodiscard]] std::string_view emptyIcon(std::string_view text);

/// The icon a status panel shows when its caller names none.
inline constexpr std::string_view kStatusPanelIcon = "outlined/info";

} // namespace design
