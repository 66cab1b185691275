#include "core/BitmapScaling.h"

#include "core/Failure.h"

#include <algorithm>

namespace core {

namespace {

// The first source index of the block for target index `index`: the block is centred on the
// source span that the target pixel covers, then kept inside the source.
std::int64_t blockStart(std::int64_t index, std::int64_t sourceSize, std::int64_t targetSize, std::int64_t block)
{
    const std::int64_t start = ((2 * index + 1) * sourceSize - block * targetSize + targetSize) / (2 * targetSize);
    return std::clamp<std::int64_t>(start, 0, sourceSize - block);
}

} // namespace

Bitmap downscaleBitmap(const Bitmap& source, std::int32_t factor)
{
    require(factor >= 1 && source.width >= 1 && source.height >= 1);
    const std::int64_t width = source.width;
    const std::int64_t height = source.height;
    const std::int64_t targetWidth = std::max<std::int64_t>(1, width / factor);
    const std::int64_t targetHeight = std::max<std::int64_t>(1, height / factor);
    const std::int64_t blockWidth = std::min<std::int64_t>(factor, width);
    const std::int64_t blockHeight = std::min<std::int64_t>(factor, height);
    const std::uint64_t count = static_cast<std::uint64_t>(blockWidth * blockHeight);

    Bitmap target {
        .width = static_cast<std::int32_t>(targetWidth),
        .height = static_cast<std::int32_t>(targetHeight),
        .pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(targetWidth * targetHeight)),
    };
    std::uint32_t* out = target.pixels.data();
    for (std::int64_t y = 0; y < targetHeight; ++y) {
        const std::int64_t top = blockStart(y, height, targetHeight, blockHeight);
        for (std::int64_t x = 0; x < targetWidth; ++x) {
            const std::int64_t left = blockStart(x, width, targetWidth, blockWidth);
            std::uint64_t sums[4] = { 0, 0, 0, 0 };
            for (std::int64_t row = top; row < top + blockHeight; ++row) {
                const std::uint32_t* line = source.pixels.data() + row * width + left;
                for (std::int64_t column = 0; column < blockWidth; ++column) {
                    const std::uint32_t pixel = line[column];
                    sums[0] += pixel >> 24;
                    sums[1] += (pixel >> 16) & 0xff;
                    sums[2] += (pixel >> 8) & 0xff;
                    sums[3] += pixel & 0xff;
                }
            }
            std::uint32_t averaged = 0;
            for (const std::uint64_t sum : sums) {
                averaged = (averaged << 8) | static_cast<std::uint32_t>((sum + count / 2) / count);
            }
            *out++ = averaged;
        }
    }
    return target;
}

} // namespace core
