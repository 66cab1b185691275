/*
 * Supplies one of two fixed, fully opaque palettes; the colours are matched to the struct's fields
 * by position, so reordering the fields in the header silently reassigns them.
 */
#include "djmax/ui/b100/B100Look.h"

namespace djmax::ui {

B100Look B100Look::of(bool dark)
{
    if (dark) {
        return { QColor::fromRgba(0xFF242424), QColor::fromRgba(0xFFEDEDED), QColor::fromRgba(0xFFB8B8B8),
            QColor::fromRgba(0xFF2E2E2E), QColor::fromRgba(0xFF424242), QColor::fromRgba(0xFFFFD34D),
            QColor::fromRgba(0xFF101115), QColor::fromRgba(0xFF85BFFF) };
    }
    return { QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFF202124), QColor::fromRgba(0xFF56585C),
        QColor::fromRgba(0xFFF5F5F5), QColor::fromRgba(0xFFD7D7D7), QColor::fromRgba(0xFF805800),
        QColor::fromRgba(0xFFF6F6F9), QColor::fromRgba(0xFF2064A5) };
}

} // namespace djmax::ui
