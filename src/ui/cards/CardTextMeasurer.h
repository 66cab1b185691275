#pragma once

#include "ui/cards/CardFonts.h"
#include "ui/cards/CardTextLayout.h"
#include "ui/cards/CardTextStyle.h"

#include <QImage>

namespace cards {

/// Lays card texts out in card units: its fonts are measured on a 72 dpi device, where a point is a
/// unit, so sizes of any fraction keep their size. One render at a time; not for two threads at once.
class CardTextMeasurer {
public:
    explicit CardTextMeasurer(CardFonts fonts);

    [[nodiscard]] const CardFonts& fonts() const { return fonts_; }

    /// The font of `style`.
    [[nodiscard]] QFont font(const CardTextStyle& style) const;

    /// The text laid out within `maxWidth` (at least 1, rounded half up): one line with an ellipsis
    /// when `maxLines` is 1, else wrapped into at most `maxLines` lines, the last one ending in an
    /// ellipsis when text is left over.
    [[nodiscard]] CardTextLayout layout(
        const QString& text, const CardTextStyle& style, int maxLines, double maxWidth) const;

    /// The width of the text on one unwrapped line.
    [[nodiscard]] double naturalWidth(const QString& text, const CardTextStyle& style) const;

    /// Gives `image` the 72 dpi of card units, as every card image needs.
    static void useCardUnits(QImage& image);

private:
    CardFonts fonts_;
    QImage reference_;
};

} // namespace cards
