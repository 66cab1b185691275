/*
 * Decodes in two stages: the constructor takes only the dimensions from the image data, and
 * readPixels later runs the full decode into the caller's buffer. A call to reduceToAtLeast in
 * between changes the output size, which readPixels uses for scaling, stride and buffer size
 * alike.
 */
#include "core/WebpReader.h"

#include "core/Failure.h"

#include <algorithm>
#include <new>
#include <webp/decode.h>

namespace core {

WebpReader::WebpReader(ByteView bytes)
    : bytes_(bytes)
{
    int width = 0;
    int height = 0;
    if (WebPGetInfo(bytes.data(), bytes.size(), &width, &height) == 0) {
        throw Failure("The WebP image cannot be read.");
    }
    width_ = static_cast<std::uint32_t>(width);
    height_ = static_cast<std::uint32_t>(height);
    outputWidth_ = width_;
    outputHeight_ = height_;
}

void WebpReader::reduceToAtLeast(std::uint32_t minWidth, std::uint32_t minHeight)
{
    // Never enlarges and never reaches zero: with a source 400 wide, asking for 1000 gives 400 and
    // asking for 0 gives 1. Width and height are clamped separately, so the proportions may
    // change.
    outputWidth_ = std::clamp<std::uint32_t>(minWidth, 1, width_);
    outputHeight_ = std::clamp<std::uint32_t>(minHeight, 1, height_);
}

void WebpReader::readPixels(std::uint32_t* pixels)
{
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0) {
        throw Failure("The WebP image cannot be decoded.");
    }
    if (outputWidth_ != width_ || outputHeight_ != height_) {
        config.options.use_scaling = 1;
        config.options.scaled_width = static_cast<int>(outputWidth_);
        config.options.scaled_height = static_cast<int>(outputHeight_);
    }
    const std::size_t stride = static_cast<std::size_t>(outputWidth_) * 4;
    config.output.colorspace = MODE_RGBA;
    // libwebp writes straight into `pixels`, which must have room for outputWidth_ * outputHeight_
    // values of four bytes.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(pixels);
    config.output.u.RGBA.stride = static_cast<int>(stride);
    config.output.u.RGBA.size = stride * outputHeight_;
    const VP8StatusCode status = WebPDecode(bytes_.data(), bytes_.size(), &config);
    // Comes before the status checks so that it also runs when decoding failed; external memory
    // stays with the caller.
    WebPFreeDecBuffer(&config.output);
    // Kept apart from Failure so that callers can tell a memory shortage from an unreadable image.
    if (status == VP8_STATUS_OUT_OF_MEMORY) {
        throw std::bad_alloc();
    }
    if (status != VP8_STATUS_OK) {
        throw Failure("The WebP image cannot be decoded.");
    }
    packRgba(pixels, static_cast<std::size_t>(outputWidth_) * outputHeight_);
}

} // namespace core
