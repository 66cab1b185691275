#pragma once

#include "core/Bytes.h"

#include <cstdint>
#include <functional>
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

    /// The image's own size, from its header.
    [[nodiscard]] virtual std::uint32_t width() const = 0;
    [[nodiscard]] virtual std::uint32_t height() const = 0;

    /// Asks for the pixels at a smaller size, each side still at least `minWidth` × `minHeight`
    /// (clamped to the image's own), where the codec can scale while it decodes, so a large
    /// picture never lands in memory whole. A codec that cannot keeps the full size. Call it
    /// before decoding; outputWidth() and outputHeight() then give the size the pixels come in.
    virtual void reduceToAtLeast(std::uint32_t minWidth, std::uint32_t minHeight);
    [[nodiscard]] virtual std::uint32_t outputWidth() const { return width(); }
    [[nodiscard]] virtual std::uint32_t outputHeight() const { return height(); }

    /// Decodes into outputWidth() × outputHeight() words of premultiplied 0xAARRGGBB (see
    /// Bitmap). Throws Failure when the image data is damaged. Called at most once.
    virtual void readPixels(std::uint32_t* pixels) = 0;

    /// Decodes row by row, top to bottom, handing each row of outputWidth() words to `row`; the
    /// words are valid only during the call. Codecs that decode whole images fill one buffer
    /// first. Failures as readPixels, and anything `row` throws passes through. Called at most
    /// once, instead of readPixels.
    virtual void readRows(const std::function<void(const std::uint32_t*)>& row);

protected:
    /// Turns `count` pixels stored as the bytes R, G, B, A (straight alpha) into premultiplied
    /// 0xAARRGGBB words, in place.
    static void packRgba(std::uint32_t* pixels, std::size_t count);
};

} // namespace core
