#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

namespace cards {

/// Where a picture goes and which part of it: the source rectangle in image pixels and the
/// destination rectangle in card units.
struct CardImageFit {
    QRect source;
    QRectF target;
};

/// How a picture of `image` pixels is drawn into `box`: whole and centred when `fit`, else cropped to
/// fill the box, centred across and cut at `focusY` (0 top, 0.5 middle, 1 bottom) down the picture.
[[nodiscard]] CardImageFit cardImageFit(QSize image, const QRectF& box, bool fit, double focusY);

} // namespace cards
