#pragma once

#include "ui/design/KeyedItem.h"

#include <QList>

namespace account::ui::personal {

struct PersonalPreferences;

/// The appearance page's cards, in order: display mode ("appearance-mode"), accent colour
/// ("appearance-accent"), the song-title language ("appearance-title-language", only with
/// `showTitleLanguage`) and the glass effects ("appearance-effects"). Each choice is marked when
/// the stored value equals it exactly; the swatches are drawn in the palette of the given display
/// mode (`dark`). Payload of a card: its heading and rows; see the page's delegates.
[[nodiscard]] QList<design::KeyedItem> appearanceItems(
    const PersonalPreferences& preferences, bool dark, bool showTitleLanguage);

} // namespace account::ui::personal
