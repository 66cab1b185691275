#pragma once

#include "djmax/ui/share/DjmaxCardArt.h"
#include "djmax/ui/share/DjmaxCardData.h"
#include "ui/cards/CardLayout.h"
#include "ui/cards/CardTheme.h"

#include <QImage>
#include <QSize>

namespace cards {
class CardTextMeasurer;
}

namespace djmax::ui {

/// What one player card drawing needs besides its text measurer and pixel size.
struct DjmaxCardScenery {
    cards::CardTheme theme = cards::CardTheme::Silver;
    cards::CardLayout layout = cards::CardLayout::Portrait;
    DjmaxCardInput input;
    DjmaxCardOptions options;
    DjmaxCardArt art;
    /// The player's avatar and the representative chart's jacket; null for none.
    QImage avatar;
    QImage jacket;
};

/// Draws the DJMAX player card at `size` pixels. Fails with InvalidArgument when the input has no
/// key mode; throws std::bad_alloc when the image cannot be allocated.
[[nodiscard]] QImage renderDjmaxCard(
    const cards::CardTextMeasurer& measurer, QSize size, const DjmaxCardScenery& scenery);

} // namespace djmax::ui
