/*
 * Turns Qt's null images into std::bad_alloc, so callers go on only with an image that has pixels.
 */
#include "ui/export/ImageAllocation.h"

#include <new>
#include <utility>

namespace ui {

QImage newImage(QSize size, QImage::Format format)
{
    return requireImage(QImage(size, format));
}

QImage requireImage(QImage image)
{
    if (image.isNull()) {
        throw std::bad_alloc();
    }
    return image;
}

} // namespace ui
