#pragma once

#include <QImage>
#include <QSize>

namespace ui {

/// A new image of `size` and `format`. Qt answers a failed allocation with a null image; this throws
/// std::bad_alloc instead, so running out of memory is a failure the caller reports, not a blank image.
[[nodiscard]] QImage newImage(QSize size, QImage::Format format);

/// `image` itself, or std::bad_alloc when an operation that made it ran out of memory (a null result).
[[nodiscard]] QImage requireImage(QImage image);

} // namespace ui
