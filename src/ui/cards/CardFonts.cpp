#include "ui/cards/CardFonts.h"

namespace cards {

namespace {

// fontconfig resolves the generic family to whatever a machine prefers; the cards name the CJK face
// outright so golden images and shared cards look alike everywhere the font is installed.
const QString kSansSerif = QStringLiteral("Noto Sans CJK SC");

} // namespace

CardFonts CardFonts::sansSerif()
{
    return CardFonts { kSansSerif, kSansSerif };
}

} // namespace cards
