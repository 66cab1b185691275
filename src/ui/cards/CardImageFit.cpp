#include "ui/cards/CardImageFit.h"

#include <algorithm>
#include <cmath>

namespace cards {

namespace {

int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

CardImageFit cardImageFit(QSize image, const QRectF& box, bool fit, double focusY)
{
    const double iw = image.width();
    const double ih = image.height();
    const double aspect = iw / ih;
    if (fit) {
        const double drawnWidth = std::min(box.width(), aspect * box.height());
        const double drawnHeight = drawnWidth / aspect;
        const QRectF target(box.x() + (box.width() - drawnWidth) / 2, box.y() + (box.height() - drawnHeight) / 2,
            drawnWidth, drawnHeight);
        return { QRect(0, 0, image.width(), image.height()), target };
    }
    const double boxAspect = box.width() / box.height();
    if (aspect > boxAspect) {
        const int sourceWidth = std::clamp(roundHalfUp(ih * box.width() / box.height()), 1, image.width());
        const int sourceX = roundHalfUp((iw - sourceWidth) / 2);
        return { QRect(sourceX, 0, sourceWidth, image.height()), box };
    }
    const int sourceHeight = std::clamp(roundHalfUp(iw / boxAspect), 1, image.height());
    const int sourceY = roundHalfUp((ih - sourceHeight) * focusY);
    return { QRect(0, sourceY, image.width(), sourceHeight), box };
}

} // namespace cards
