#include "djmax/ui/root/RoomAppearance.h"

#include "djmax/data/Preferences.h"
#include "ui/design/Palette.h"

namespace djmax::ui {

RoomAppearance::RoomAppearance(const Preferences& preferences, bool systemDark, QObject* parent)
    : QObject(parent)
    , systemDark_(systemDark)
{
    follow(preferences);
}

RoomAppearance::~RoomAppearance() = default;

void RoomAppearance::setSystemDark(bool dark)
{
    if (systemDark_ != dark) {
        systemDark_ = dark;
        rebuildPalette();
    }
}

void RoomAppearance::follow(const Preferences& preferences)
{
    const bool moved = preferences.appearance != mode_ || preferences.glassFrost != glassFrost_
        || preferences.titleLanguage != titleLanguage_;
    mode_ = preferences.appearance;
    accent_ = preferences.accent;
    customAccent_ = preferences.customAccent;
    glassFrost_ = preferences.glassFrost;
    titleLanguage_ = preferences.titleLanguage;
    // The palette goes first, as the pages read it with the rest.
    rebuildPalette();
    if (moved) {
        Q_EMIT changed();
    }
}

void RoomAppearance::rebuildPalette()
{
    const bool dark = mode_ == "dark" || (mode_ != "light" && systemDark_);
    const design::ThemePalette next(design::paletteFor(dark, accent_, customAccent_));
    if (!(next == palette_)) {
        palette_ = next;
        Q_EMIT paletteChanged();
    }
}

} // namespace djmax::ui
