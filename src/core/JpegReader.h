#pragma once

#include "core/ImageReader.h"

#include <memory>

namespace core {

/// Baseline and progressive JPEG through libjpeg-turbo; grey, YCbCr and CMYK/YCCK images.
class JpegReader : public ImageReader {
public:
    explicit JpegReader(ByteView bytes);
    ~JpegReader() override;
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    [[nodiscard]] std::uint32_t width() const override;
    [[nodiscard]] std::uint32_t height() const override;
    void readPixels(std::uint32_t* pixels) override;

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder_;
};

} // namespace core
