#include "ui/cards/CardBitmap.h"

#include "core/Bitmap.h"
#include "ui/export/ImageAllocation.h"

#include <algorithm>

namespace cards {

QImage bitmapImage(const core::Bitmap& bitmap)
{
    QImage image = ::ui::newImage(QSize(bitmap.width, bitmap.height), QImage::Format_ARGB32_Premultiplied);
    for (std::int32_t y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width, bitmap.width,
            reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    return image;
}

} // namespace cards
