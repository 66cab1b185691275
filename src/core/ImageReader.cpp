#include "core/ImageReader.h"

#include "core/Failure.h"
#include "core/JpegReader.h"
#include "core/PngReader.h"
#include "core/WebpReader.h"

#include <cstring>
#include <memory>

namespace core {

namespace {

bool startsWith(ByteView bytes, std::size_t offset, std::string_view signature)
{
    return bytes.size() >= offset + signature.size()
        && std::memcmp(bytes.data() + offset, signature.data(), signature.size()) == 0;
}

// Exact round(value × alpha / 255) without a division.
std::uint32_t premultiply(std::uint32_t value, std::uint32_t alpha)
{
    const std::uint32_t product = value * alpha + 128;
    return (product + (product >> 8)) >> 8;
}

} // namespace

std::unique_ptr<ImageReader> ImageReader::open(ByteView bytes)
{
    if (startsWith(bytes, 0, "\x89PNG\r\n\x1a\n")) {
        return std::make_unique<PngReader>(bytes);
    }
    if (startsWith(bytes, 0, "\xff\xd8\xff")) {
        return std::make_unique<JpegReader>(bytes);
    }
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WEBP")) {
        return std::make_unique<WebpReader>(bytes);
    }
    throw Failure("The data is not a PNG, JPEG or WebP image.");
}

void ImageReader::reduceToAtLeast(std::uint32_t, std::uint32_t) { }

void ImageReader::readRows(const std::function<void(const std::uint32_t*)>& row)
{
    const std::size_t stride = outputWidth();
    // Left unfilled: readPixels writes every pixel or throws.
    const auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(stride * outputHeight());
    readPixels(pixels.get());
    for (std::size_t y = 0; y < outputHeight(); ++y) {
        row(pixels.get() + y * stride);
    }
}

void ImageReader::packRgba(std::uint32_t* pixels, std::size_t count)
{
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* rgba = bytes + 4 * i;
        const std::uint32_t alpha = rgba[3];
        std::uint32_t red = rgba[0];
        std::uint32_t green = rgba[1];
        std::uint32_t blue = rgba[2];
        if (alpha != 255) {
            red = premultiply(red, alpha);
            green = premultiply(green, alpha);
            blue = premultiply(blue, alpha);
        }
        pixels[i] = (alpha << 24) | (red << 16) | (green << 8) | blue;
    }
}

} // namespace core
