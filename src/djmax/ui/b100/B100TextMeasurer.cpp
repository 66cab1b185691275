#include "djmax/ui/b100/B100TextMeasurer.h"

#include <utility>

namespace djmax::ui {

namespace {

// 2835 dots per metre round to 72 dots per inch, the resolution at which a point is one unit.
constexpr int kDotsPerMetre = 2835;

} // namespace

B100TextMeasurer::B100TextMeasurer(QString family)
    : family_(std::move(family))
    , reference_(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    useLayoutUnits(reference_);
}

QFont B100TextMeasurer::font(double size, bool bold, double letterSpacingEm) const
{
    QFont font(family_);
    font.setPointSizeF(size);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    // Metrics must scale with the image, so outlines are never fitted to the pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    if (letterSpacingEm != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacingEm * size);
    }
    return font;
}

QFontMetricsF B100TextMeasurer::metrics(const QFont& font) const
{
    return QFontMetricsF(font, &reference_);
}

void B100TextMeasurer::useLayoutUnits(QImage& image)
{
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
}

} // namespace djmax::ui
