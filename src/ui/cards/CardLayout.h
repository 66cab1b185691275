#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace cards {

/// The two shapes of a share card, with their design size in card units.
enum class CardLayout { Portrait, Landscape };

inline constexpr std::array<CardLayout, 2> CARD_LAYOUTS { CardLayout::Portrait, CardLayout::Landscape };

/// What the style controls show: "竖版 3:4", "横版 16:9".
[[nodiscard]] std::string_view cardLayoutLabel(CardLayout layout);
/// 1080 and 1440 for Portrait, 1440 and 810 for Landscape.
[[nodiscard]] std::int32_t cardLayoutWidth(CardLayout layout);
[[nodiscard]] std::int32_t cardLayoutHeight(CardLayout layout);

} // namespace cards
