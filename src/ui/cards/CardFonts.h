#pragma once

#include <QString>

namespace cards {

/// The two font families of a card: texts that ask for the bold face use `bold`, all others
/// `regular`; the weight of each text is set on its own.
struct CardFonts {
    QString regular;
    QString bold;

    /// Both families set to the cards' sans-serif: Noto Sans CJK SC, the system's copy of the font the
    /// app ships its notice for, named exactly so every machine with it draws the same glyphs.
    [[nodiscard]] static CardFonts sansSerif();
};

} // namespace cards
