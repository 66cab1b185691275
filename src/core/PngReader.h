#pragma once

#include "core/ImageReader.h"

#include <png.h>

namespace core {

/// PNG through libpng's simplified reader; palette, grey, 16-bit and tRNS images all come out
/// as 8-bit RGBA.
class PngReader : public ImageReader {
public:
    explicit PngReader(ByteView bytes);
    ~PngReader() override;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    [[nodiscard]] std::uint32_t width() const override { return image_.width; }
    [[nodiscard]] std::uint32_t height() const override { return image_.height; }
    void readPixels(std::uint32_t* pixels) override;

private:
    png_image image_ {};
};

} // namespace core
