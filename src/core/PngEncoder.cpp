#include "core/PngEncoder.h"

#include "core/Failure.h"

#include <algorithm>
#include <csetjmp>
#include <new>
#include <png.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace core {

namespace {

// What the C callbacks reach. Nothing here may throw through libpng: failures are recorded and
// become a longjmp through png_error.
struct Output {
    Bytes bytes;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    bool outOfMemory = false;
    std::string message;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* output = static_cast<Output*>(png_get_io_ptr(png));
    if (length > output->maxBytes - output->bytes.size()) {
        output->tooLarge = true;
        png_error(png, "too large");
    }
    try {
        output->bytes.insert(output->bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        output->outOfMemory = true;
        png_error(png, "out of memory");
    }
}

void flushBytes(png_structp) { }

void onError(png_structp png, png_const_charp message)
{
    auto* output = static_cast<Output*>(png_get_error_ptr(png));
    output->message = message;
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) { }

bool isOpaque(const Bitmap& image)
{
    return std::all_of(
        image.pixels.begin(), image.pixels.end(), [](std::uint32_t pixel) { return (pixel >> 24) == 0xff; });
}

// One row of premultiplied words as R, G, B(, A) bytes with straight alpha.
void unpackRow(const std::uint32_t* pixels, std::size_t count, bool alpha, std::uint8_t* out)
{
    for (std::size_t x = 0; x < count; ++x) {
        const std::uint32_t pixel = pixels[x];
        const std::uint32_t a = pixel >> 24;
        std::uint32_t r = (pixel >> 16) & 0xff;
        std::uint32_t g = (pixel >> 8) & 0xff;
        std::uint32_t b = pixel & 0xff;
        if (alpha) {
            if (a != 255 && a != 0) {
                r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
            }
            *out++ = static_cast<std::uint8_t>(r);
            *out++ = static_cast<std::uint8_t>(g);
            *out++ = static_cast<std::uint8_t>(b);
            *out++ = static_cast<std::uint8_t>(a);
        } else {
            *out++ = static_cast<std::uint8_t>(r);
            *out++ = static_cast<std::uint8_t>(g);
            *out++ = static_cast<std::uint8_t>(b);
        }
    }
}

// Only trivially destructible locals between setjmp and the end: a longjmp skips no destructor.
bool writeImage(png_structp png, png_infop info, const Bitmap& image, bool alpha, std::uint8_t* row)
{
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
        alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    const auto width = static_cast<std::size_t>(image.width);
    for (std::int32_t y = 0; y < image.height; ++y) {
        unpackRow(image.pixels.data() + width * static_cast<std::size_t>(y), width, alpha, row);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

} // namespace

std::optional<Bytes> encodePng(const Bitmap& image, std::size_t maxBytes)
{
    require(image.width >= 1 && image.height >= 1);
    const bool alpha = !isOpaque(image);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * (alpha ? 4 : 3));
    Output output;
    output.maxBytes = maxBytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, onError, onWarning);
    if (png == nullptr) {
        throw std::bad_alloc();
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw std::bad_alloc();
    }
    png_set_write_fn(png, &output, writeBytes, flushBytes);
    const bool written = writeImage(png, info, image, alpha, row.data());
    png_destroy_write_struct(&png, &info);
    if (written) {
        return std::move(output.bytes);
    }
    if (output.tooLarge) {
        return std::nullopt;
    }
    if (output.outOfMemory) {
        throw std::bad_alloc();
    }
    throw Failure("The PNG image cannot be written: " + output.message);
}

} // namespace core
