#pragma once

#include <QImage>

namespace core {
struct Bitmap;
}

namespace cards {

/// A QImage holding a copy of `bitmap`'s premultiplied pixels; std::bad_alloc when it cannot be made.
[[nodiscard]] QImage bitmapImage(const core::Bitmap& bitmap);

} // namespace cards
