/*
 * Keeps the theme palettes in one constant table and hands out references into it, which stay
 * valid for the whole run, so CardPainter can hold one.
 */
#include "ui/cards/CardTheme.h"

#include "ui/cards/CardTexts.h"

namespace cards {

namespace {

// Rows follow CardTheme's order, as the enumerator is the index: Sakura is 2, the third row.
constexpr std::array<CardColors, 4> kColors { {
    { texts::kSilverTheme, false, 0xFFF6F8FB, 0xFFDDE3EC, 0xE6FFFFFF, 0xFF1B2130, 0xFF646E83, 0xFFCBD3DF, 0xFF4B5F82,
        0xFF98A8C4 },
    { texts::kGoldTheme, true, 0xFF221C13, 0xFF110E09, 0xD92F2719, 0xFFFFF3DC, 0xFFC8B388, 0xFF5A4A2D, 0xFFF0C14F,
        0xFFB7842A },
    { texts::kSakuraTheme, false, 0xFFFFF5F9, 0xFFF7D8E5, 0xE6FFFFFF, 0xFF3A1F2E, 0xFF8C6276, 0xFFEFC3D4, 0xFFD9467F,
        0xFFFF9BC1 },
    { texts::kTechTheme, true, 0xFF0F1522, 0xFF070A12, 0xDB151D2E, 0xFFE9F1FF, 0xFF8B9AB6, 0xFF27334C, 0xFF3FD4FF,
        0xFF8A6CFF },
} };

} // namespace

const CardColors& cardColors(CardTheme theme)
{
    return kColors[static_cast<std::size_t>(theme)];
}

} // namespace cards
