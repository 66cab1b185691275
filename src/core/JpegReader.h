#pragma once

#include "core/ImageReader.h"

#include <memory>

namespace core {

/// Baseline and progressive JPEG through libjpeg-turbo; grey, YCbCr and CMYK/YCCK images. A
/// reduced size comes from libjpeg's DCT scaling (eighths of the full size), row by row.
class JpegReader : public ImageReader {
public:
    explicit JpegReader(ByteView bytes);
    ~JpegReader() override;
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    [[nodiscard]] std::uint32_t width() const override;
    [[nodiscard]] std::uint32_t height() const override;
    void reduceToAtLeast(std::uint32_t minWidth, std::uint32_t minHeight) override;
    [[nodiscard]] std::uint32_t outputWidth() const override;
    [[nodiscard]] std::uint32_t outputHeight() const override;
    void readPixels(std::uint32_t* pixels) override;
    void readRows(const std::function<void(const std::uint32_t*)>& row) override;

private:
    struct Decoder;

    // Decodes each row into target(y), then hands it to `done`.
    void decodeRows(const std::function<std::uint32_t*(std::size_t)>& target,
        const std::function<void(const std::uint32_t*)>& done);

    std::unique_ptr<Decoder> decoder_;
};

} // namespace core
