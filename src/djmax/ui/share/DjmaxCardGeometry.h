#pragma once

#include "ui/cards/CardLayout.h"

#include <cstdint>

namespace djmax::ui {

/// Where the player card's blocks sit, in card units, computed from the bottom up: the bottom block
/// (chart and radar), the key-mode grid, the hero panel, the identity row and the art region.
struct DjmaxCardGeometry {
    bool portrait = true;
    double width = 0;
    double height = 0;
    double margin = 0;
    double gap = 0;
    double footerY = 0;
    double bottomHeight = 0;
    double heroHeight = 0;
    /// Bottom block height over 220: the scale of the chart's texts.
    double k = 1;
    std::int32_t columns = 1;
    std::int32_t rows = 0;
    bool bottomShown = false;
    double bottomTop = 0;
    double gridBottom = 0;
    double gridTop = 0;
    double heroTop = 0;
    /// Portrait only: the top of the avatar and name row.
    double identityTop = 0;
    double artHeight = 0;

    [[nodiscard]] double right() const { return width - margin; }
};

/// The geometry of a card of `modeCount` key modes, with or without its bottom block.
[[nodiscard]] DjmaxCardGeometry djmaxCardGeometry(cards::CardLayout layout, std::int32_t modeCount, bool bottomShown);

} // namespace djmax::ui
