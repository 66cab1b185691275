#include "core/ImageNormalizer.h"

#include "core/AreaResampler.h"
#include "core/Bitmap.h"
#include "core/ExifOrientation.h"
#include "core/Failure.h"
#include "core/ImageReader.h"
#include "core/PngEncoder.h"
#include "core/async/CurrentJob.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace core {

namespace {

constexpr std::int32_t kRowsPerCancellationCheck = 64;

struct Size {
    std::int32_t width;
    std::int32_t height;
};

// The longer side brought down to `maxSide`, the shorter in proportion (at least 1); never enlarged.
Size targetSize(std::uint32_t width, std::uint32_t height, std::int32_t maxSide)
{
    const std::uint32_t longer = std::max(width, height);
    if (longer <= static_cast<std::uint32_t>(maxSide)) {
        return { static_cast<std::int32_t>(width), static_cast<std::int32_t>(height) };
    }
    const double scale = static_cast<double>(maxSide) / longer;
    const auto scaled = [&](std::uint32_t side) {
        return side == longer ? maxSide
                              : std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(side * scale)));
    };
    return { scaled(width), scaled(height) };
}

/// Places the rows of the stored picture into an upright one, by the EXIF orientation.
class OrientedCanvas {
public:
    OrientedCanvas(Size stored, std::int32_t orientation)
        : stored_(stored)
        , orientation_(orientation)
    {
        const bool turned = orientation >= 5;
        image_.width = turned ? stored.height : stored.width;
        image_.height = turned ? stored.width : stored.height;
        image_.pixels.resize(static_cast<std::size_t>(stored.width) * static_cast<std::size_t>(stored.height));
    }

    void put(const std::uint32_t* row)
    {
        const std::int32_t y = row_++;
        const std::int32_t w = stored_.width;
        const std::int32_t h = stored_.height;
        for (std::int32_t x = 0; x < w; ++x) {
            std::int32_t outX = x;
            std::int32_t outY = y;
            switch (orientation_) {
            case 2:
                outX = w - 1 - x;
                break;
            case 3:
                outX = w - 1 - x;
                outY = h - 1 - y;
                break;
            case 4:
                outY = h - 1 - y;
                break;
            case 5:
                outX = y;
                outY = x;
                break;
            case 6:
                outX = h - 1 - y;
                outY = x;
                break;
            case 7:
                outX = h - 1 - y;
                outY = w - 1 - x;
                break;
            case 8:
                outX = y;
                outY = w - 1 - x;
                break;
            default:
                break;
            }
            image_.pixels[static_cast<std::size_t>(outY) * static_cast<std::size_t>(image_.width)
                + static_cast<std::size_t>(outX)]
                = row[x];
        }
    }

    [[nodiscard]] Bitmap take() { return std::move(image_); }

private:
    Size stored_;
    std::int32_t orientation_;
    std::int32_t row_ = 0;
    Bitmap image_;
};

std::unique_ptr<ImageReader> openReader(ByteView data)
{
    try {
        return ImageReader::open(data);
    } catch (const Failure&) {
        throw InvalidState("图片格式暂不支持");
    }
}

Bitmap decodeUpright(ImageReader& reader, Size target, std::int32_t orientation)
{
    reader.reduceToAtLeast(static_cast<std::uint32_t>(target.width), static_cast<std::uint32_t>(target.height));
    const Size decoded { static_cast<std::int32_t>(reader.outputWidth()),
        static_cast<std::int32_t>(reader.outputHeight()) };
    // A codec that scaled exactly needs no second pass; one that could not still bounds the sides.
    const Size stored { std::min(target.width, decoded.width), std::min(target.height, decoded.height) };
    OrientedCanvas canvas(stored, orientation);
    AreaResampler resampler(decoded.width, decoded.height, stored.width, stored.height,
        [&canvas](const std::uint32_t* row) { canvas.put(row); });
    std::int32_t rows = 0;
    try {
        reader.readRows([&](const std::uint32_t* row) {
            if (++rows % kRowsPerCancellationCheck == 0) {
                ensureActive();
            }
            resampler.push(row);
        });
    } catch (const Failure&) {
        throw InvalidState("图片格式暂不支持");
    }
    return canvas.take();
}

} // namespace

Bytes normalizeImage(ByteView data, std::int32_t maxPixelSize)
{
    require(data.size() <= kMaxNormalizedImageBytes);
    require(maxPixelSize >= kMinNormalizedSide && maxPixelSize <= kMaxNormalizedSide);
    if (data.empty()) {
        throw InvalidState("无法读取图片");
    }
    try {
        const std::unique_ptr<ImageReader> reader = openReader(data);
        const std::uint64_t width = reader->width();
        const std::uint64_t height = reader->height();
        require(width >= 1 && height >= 1 && width * height <= kMaxNormalizedSourcePixels);
        const Size target = targetSize(reader->width(), reader->height(), maxPixelSize);
        Bitmap upright = decodeUpright(*reader, target, exifOrientation(data));
        std::optional<Bytes> png;
        try {
            png = encodePng(std::move(upright), kMaxNormalizedImageBytes);
        } catch (const Failure&) {
            throw InvalidState("无法转换图片");
        }
        require(png.has_value());
        return std::move(*png);
    } catch (const std::bad_alloc&) {
        throw InvalidState("内存不足，无法处理图片");
    }
}

} // namespace core
