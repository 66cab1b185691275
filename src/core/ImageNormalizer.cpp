#include "core/ImageNormalizer.h"

#include "core/AreaResampler.h"
#include "core/CoreTexts.h"
#include "core/ExifOrientation.h"
#include "core/Failure.h"
#include "core/ImageReader.h"
#include "core/PngEncoder.h"
#include "core/async/CurrentJob.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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
        , upright_(orientation >= 5 ? Size { stored.height, stored.width } : stored)
        // Left unfilled: every pixel is written once the last row is in, which take() checks.
        , pixels_(std::make_unique_for_overwrite<std::uint32_t[]>(
              static_cast<std::size_t>(stored.width) * static_cast<std::size_t>(stored.height)))
    {
    }

    void put(const std::uint32_t* row)
    {
        require(row_ < stored_.height);
        const std::int32_t y = row_++;
        const auto w = static_cast<std::size_t>(stored_.width);
        const auto h = static_cast<std::size_t>(stored_.height);
        const auto out = static_cast<std::size_t>(upright_.width);
        const auto at = static_cast<std::size_t>(y);
        std::uint32_t* const image = pixels_.get();
        // Orientations 1 to 4 keep rows as rows (2 and 3 mirrored, 3 and 4 from the bottom up);
        // 5 to 8 turn the stored row into a column (6 and 7 from the right, 7 and 8 upwards).
        switch (orientation_) {
        case 2:
        case 3: {
            std::uint32_t* target = image + (orientation_ == 3 ? h - 1 - at : at) * out;
            for (std::size_t x = 0; x < w; ++x) {
                target[w - 1 - x] = row[x];
            }
            return;
        }
        case 4:
            std::memcpy(image + (h - 1 - at) * out, row, w * sizeof(std::uint32_t));
            return;
        case 5:
        case 6:
        case 7:
        case 8: {
            const std::size_t column = orientation_ == 5 || orientation_ == 8 ? at : h - 1 - at;
            const bool upwards = orientation_ == 7 || orientation_ == 8;
            for (std::size_t x = 0; x < w; ++x) {
                image[(upwards ? w - 1 - x : x) * out + column] = row[x];
            }
            return;
        }
        default:
            std::memcpy(image + at * out, row, w * sizeof(std::uint32_t));
            return;
        }
    }

    /// The upright picture's size.
    [[nodiscard]] Size size() const { return upright_; }

    /// The pixels, once every row is in; a decoder that stopped short is a damaged image.
    [[nodiscard]] std::unique_ptr<std::uint32_t[]> take()
    {
        if (row_ != stored_.height) {
            throw InvalidState(std::string(texts::kImageFormatUnsupported));
        }
        return std::move(pixels_);
    }

private:
    Size stored_;
    std::int32_t orientation_;
    Size upright_;
    std::unique_ptr<std::uint32_t[]> pixels_;
    std::int32_t row_ = 0;
};

/// An upright picture: its size and Bitmap-laid-out pixels.
struct Upright {
    Size size;
    std::unique_ptr<std::uint32_t[]> pixels;
};

std::unique_ptr<ImageReader> openReader(ByteView data)
{
    try {
        return ImageReader::open(data);
    } catch (const Failure&) {
        throw InvalidState(std::string(texts::kImageFormatUnsupported));
    }
}

Upright decodeUpright(ImageReader& reader, Size target, std::int32_t orientation)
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
        throw InvalidState(std::string(texts::kImageFormatUnsupported));
    }
    return Upright { canvas.size(), canvas.take() };
}

} // namespace

UprightImage decodeUprightImage(ByteView data, std::int32_t maxPixelSize)
{
    require(data.size() <= kMaxNormalizedImageBytes);
    require(maxPixelSize >= kMinNormalizedSide && maxPixelSize <= kMaxNormalizedSide);
    if (data.empty()) {
        throw InvalidState(std::string(texts::kImageUnreadable));
    }
    try {
        const std::unique_ptr<ImageReader> reader = openReader(data);
        const std::uint64_t width = reader->width();
        const std::uint64_t height = reader->height();
        require(width >= 1 && height >= 1 && width * height <= kMaxNormalizedSourcePixels);
        const Size target = targetSize(reader->width(), reader->height(), maxPixelSize);
        Upright upright = decodeUpright(*reader, target, exifOrientation(data));
        return UprightImage { upright.size.width, upright.size.height, std::move(upright.pixels) };
    } catch (const std::bad_alloc&) {
        throw InvalidState(std::string(texts::kImageOutOfMemory));
    }
}

Bytes normalizeImage(ByteView data, std::int32_t maxPixelSize)
{
    UprightImage upright = decodeUprightImage(data, maxPixelSize);
    try {
        std::optional<Bytes> png;
        try {
            png = encodePng(upright.width, upright.height, std::move(upright.pixels), kMaxNormalizedImageBytes);
        } catch (const Failure&) {
            throw InvalidState(std::string(texts::kImageUnconvertible));
        }
        require(png.has_value());
        return std::move(*png);
    } catch (const std::bad_alloc&) {
        throw InvalidState(std::string(texts::kImageOutOfMemory));
    }
}

} // namespace core
