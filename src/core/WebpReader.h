#pragma once

#include "core/ImageReader.h"

namespace core {

/// Still WebP images (lossy or lossless, with or without alpha) through libwebp.
class WebpReader : public ImageReader {
public:
    explicit WebpReader(ByteView bytes);

    [[nodiscard]] std::uint32_t width() const override { return width_; }
    [[nodiscard]] std::uint32_t height() const override { return height_; }
    void readPixels(std::uint32_t* pixels) override;

private:
    ByteView bytes_;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
};

} // namespace core
