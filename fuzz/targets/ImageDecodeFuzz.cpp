// Image decoding under its limits: a decoded bitmap keeps the size rules and premultiplied pixels,
// a reader hands over exactly the rows it announced, a refusal is a failure the app shows, and the
// EXIF orientation is always one of the eight.
#include "FuzzTarget.h"

#include "core/Bitmap.h"
#include "core/BitmapDecoder.h"
#include "core/ExifOrientation.h"
#include "core/Failure.h"
#include "core/ImageReader.h"

#include <memory>

namespace {

constexpr std::int32_t kMaxSide = 48;
constexpr std::int32_t kLimit = 1024;
/// Pixels a reader may decode whole here; bigger images are only opened.
constexpr std::uint64_t kReaderPixels = 1024 * 1024;

bool isPremultiplied(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    return (pixel >> 16 & 0xFF) <= alpha && (pixel >> 8 & 0xFF) <= alpha && (pixel & 0xFF) <= alpha;
}

void checkBitmap(core::ByteView bytes)
{
    core::Bitmap bitmap;
    try {
        bitmap = core::decodeBitmap(bytes, kMaxSide, kLimit);
    } catch (const core::Failure&) {
        return;
    }
    fuzz::expect(bitmap.width >= 1 && bitmap.height >= 1, "a decoded bitmap has pixels");
    fuzz::expect(bitmap.width <= kMaxSide && bitmap.height <= kMaxSide, "a decoded bitmap is reduced to its side");
    fuzz::expect(bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height,
        "a bitmap holds width × height pixels");
    for (const std::uint32_t pixel : bitmap.pixels) {
        fuzz::expect(isPremultiplied(pixel), "pixels are premultiplied");
    }
}

void checkReader(core::ByteView bytes)
{
    std::unique_ptr<core::ImageReader> reader;
    try {
        reader = core::ImageReader::open(bytes);
    } catch (const core::Failure&) {
        return;
    }
    fuzz::expect(reader->width() >= 1 && reader->height() >= 1, "an opened image has a size");
    if (static_cast<std::uint64_t>(reader->width()) * reader->height() > kReaderPixels) {
        return;
    }
    reader->reduceToAtLeast(16, 16);
    const std::uint32_t width = reader->outputWidth();
    const std::uint32_t height = reader->outputHeight();
    fuzz::expect(width <= reader->width() && height <= reader->height(), "reducing never enlarges");
    fuzz::expect(width >= std::min<std::uint32_t>(16, reader->width())
            && height >= std::min<std::uint32_t>(16, reader->height()),
        "reducing keeps the asked size");
    std::uint32_t rows = 0;
    try {
        reader->readRows([&](const std::uint32_t* row) {
            for (std::uint32_t x = 0; x < width; ++x) {
                fuzz::expect(isPremultiplied(row[x]), "row pixels are premultiplied");
            }
            ++rows;
        });
    } catch (const core::Failure&) {
        return;
    }
    fuzz::expect(rows == height, "a reader hands over every row it announced");
}

} // namespace

SCORVANE_FUZZ_TARGET(image_decode)
{
    const std::int32_t orientation = core::exifOrientation(input);
    fuzz::expect(orientation >= 1 && orientation <= 8, "an orientation is one of the eight");
    checkBitmap(input);
    checkReader(input);
}
