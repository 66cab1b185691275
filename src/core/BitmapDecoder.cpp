#include "core/BitmapDecoder.h"

#include "core/BitmapScaling.h"
#include "core/Failure.h"
#include "core/ImageReader.h"

#include <algorithm>

namespace core {

Bitmap decodeBitmap(ByteView bytes, std::int32_t maxSide, std::int32_t limit)
{
    require(maxSide >= 1 && limit >= 1);
    const std::unique_ptr<ImageReader> reader = ImageReader::open(bytes);
    const std::uint64_t width = reader->width();
    const std::uint64_t height = reader->height();
    const auto sideLimit = static_cast<std::uint64_t>(limit);
    require(width >= 1 && width <= sideLimit && height >= 1 && height <= sideLimit);
    require(width * height * 4 <= kMaxBitmapBytes);

    const auto side = static_cast<std::uint64_t>(maxSide);
    std::int32_t factor = 1;
    while (width / static_cast<std::uint64_t>(factor) > side || height / static_cast<std::uint64_t>(factor) > side) {
        factor *= 2;
    }
    if (factor > 1) {
        // A codec that scales while it decodes (JPEG by eighths) gives the reduced size at once when
        // the factor divides its sides: a large photo then never lands in memory whole.
        const auto reducedWidth = static_cast<std::uint32_t>(std::max<std::uint64_t>(1, width / factor));
        const auto reducedHeight = static_cast<std::uint32_t>(std::max<std::uint64_t>(1, height / factor));
        reader->reduceToAtLeast(reducedWidth, reducedHeight);
        if (reader->outputWidth() == reducedWidth && reader->outputHeight() == reducedHeight) {
            Bitmap reduced {
                .width = static_cast<std::int32_t>(reducedWidth),
                .height = static_cast<std::int32_t>(reducedHeight),
                .pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(reducedWidth) * reducedHeight),
            };
            reader->readPixels(reduced.pixels.data());
            return reduced;
        }
        reader->reduceToAtLeast(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
    }

    Bitmap image {
        .width = static_cast<std::int32_t>(width),
        .height = static_cast<std::int32_t>(height),
        .pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(width * height)),
    };
    reader->readPixels(image.pixels.data());
    if (factor == 1) {
        return image;
    }
    return downscaleBitmap(image, factor);
}

} // namespace core
