#pragma once

#include "core/ImageReader.h"

namespace core {

/// Still WebP images (lossy or lossless, with or without alpha) through libwebp, which scales to
/// a reduced size while it decodes.
class WebpReader : public ImageReader {
public:
    explicit WebpReader(ByteView bytes);

    [[nodiscard]] std::uint32_t width() const override { return width_; }
    [[nodiscard]] std::uint32_t height() const override { return height_; }
    void reduceToAtLeast(std::uint32_t minWidth, std::uint32_t minHeight) override;
    [[nodiscard]] std::uint32_t outputWidth() const override { return outputWidth_; }
    [[nodiscard]] std::uint32_t outputHeight() const override { return outputHeight_; }
    void readPixels(std::uint32_t* pixels) override;

private:
    ByteView bytes_;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    std::uint32_t outputWidth_ = 0;
    std::uint32_t outputHeight_ = 0;
};

} // namespace core
