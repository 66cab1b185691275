/*
 * Stacks the card's blocks upwards from the footer, so each top depends on the ones computed
 * before it and the order of the assignments matters.
 */
#include "djmax/ui/share/DjmaxCardGeometry.h"

#include <algorithm>

namespace djmax::ui {

DjmaxCardGeometry djmaxCardGeometry(cards::CardLayout layout, std::int32_t modeCount, bool bottomShown)
{
    DjmaxCardGeometry g;
    g.portrait = layout == cards::CardLayout::Portrait;
    g.width = cards::cardLayoutWidth(layout);
    g.height = cards::cardLayoutHeight(layout);
    g.margin = g.portrait ? 60 : 56;
    g.gap = g.portrait ? 24 : 20;
    g.footerY = g.portrait ? 1372 : 750;
    g.bottomHeight = g.portrait ? 220 : 168;
    g.heroHeight = g.portrait ? 260 : 188;
    g.k = g.bottomHeight / 220;
    g.columns = g.portrait ? 2 : std::max(modeCount, 1);
    // Rounds up: five modes in two portrait columns give (5 + 1) / 2 = 3 rows. A single mode has
    // no grid.
    g.rows = modeCount < 2 ? 0 : (modeCount + g.columns - 1) / g.columns;
    g.bottomShown = bottomShown;
    g.bottomTop = g.footerY - 16 - g.bottomHeight;
    g.gridBottom = bottomShown ? g.bottomTop - g.gap : g.footerY - 16;
    g.gridTop = g.gridBottom - 116.0 * g.rows - g.gap * std::max(g.rows - 1, 0);
    // Without a grid the hero rests on gridBottom with no extra gap. Portrait with four modes and
    // a bottom block gives bottomTop 1136, gridBottom 1112, gridTop 856 and heroTop 572.
    g.heroTop = (modeCount < 2 ? g.gridBottom : g.gridTop - g.gap) - g.heroHeight;
    g.identityTop = g.heroTop - g.gap - 176;
    g.artHeight = g.portrait ? g.identityTop + 40 : g.heroTop + g.heroHeight;
    return g;
}

} // namespace djmax::ui
