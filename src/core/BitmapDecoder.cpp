#include "core/BitmapDecoder.h"

#include "core/BitmapScaling.h"
#include "core/Failure.h"
#include "core/ImageReader.h"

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

    Bitmap image {
        .width = static_cast<std::int32_t>(width),
        .height = static_cast<std::int32_t>(height),
        .pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(width * height)),
    };
    reader->readPixels(image.pixels.data());

    const auto side = static_cast<std::uint64_t>(maxSide);
    std::int32_t factor = 1;
    while (width / static_cast<std::uint64_t>(factor) > side || height / static_cast<std::uint64_t>(factor) > side) {
        factor *= 2;
    }
    if (factor == 1) {
        return image;
    }
    return downscaleBitmap(image, factor);
}

} // namespace core
