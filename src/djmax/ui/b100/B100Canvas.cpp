/*
 * Crops, scales and converts a picture on first request and answers later requests for the same
 * key from the hash.
 */
#include "djmax/ui/b100/B100Canvas.h"

#include "ui/export/ImageAllocation.h"

namespace djmax::ui {

// Use the returned reference before the next call: an insert can rehash and move the stored
// images.
const QImage& B100ImageCache::scaled(const QImage& image, QRect source, QSize size)
{
    // Qt's cacheKey changes when an image is modified, so altered pixels miss the old entry.
    const Key key { image.cacheKey(), source, size };
    const auto found = images_.constFind(key);
    if (found != images_.constEnd()) {
        return *found;
    }
    QImage part = source == image.rect() ? image : ::ui::requireImage(image.copy(source));
    if (part.size() != size) {
        part = ::ui::requireImage(part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return *images_.insert(key, ::ui::requireImage(part.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

} // namespace djmax::ui
