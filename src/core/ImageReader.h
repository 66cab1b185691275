#pragma once

#include "core/Bytes.h"

#include <cstdint>
#include <memory>

namespace core {

/// One encoded image whose header has been read; pixels are decoded only on request, so a
/// caller can refuse an image by its size first.
class ImageReader {
public:
    virtual ~ImageReader() = default;

    /// A reader for PNG, JPEG or WebP bytes, picked by their signature. The bytes must outlive
    /// it. Throws Failure when no codec accepts the bytes or the header is damaged.
    [[nodiscard]] static std::unique_ptr<ImageReader> open(ByteView bytes);

    [[nodiscard]] virtual std::uint32_t width() const = 0;
    [[nodiscard]] virtual std::uint32_t height() const = 0;

    /// Decodes into width × height words of premultiplied 0xAARRGGBB (see Bitmap).
    /// Throws Failure when the image data is damaged. Called at most once.
    virtual void readPixels(std::uint32_t* pixels) = 0;

protected:
    /// Turns `count` pixels stored as the bytes R, G, B, A (straight alpha) into premultiplied
    /// 0xAARRGGBB words, in place.
    static void packRgba(std::uint32_t* pixels, std::size_t count);
};

} // namespace core
