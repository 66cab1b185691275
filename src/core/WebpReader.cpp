#include "core/WebpReader.h"

#include "core/Failure.h"

#include <webp/decode.h>

namespace core {

WebpReader::WebpReader(ByteView bytes) : bytes_(bytes)
{
    int width = 0;
    int height = 0;
    if (WebPGetInfo(bytes.data(), bytes.size(), &width, &height) == 0) {
        throw Failure("The WebP image cannot be read.");
    }
    width_ = static_cast<std::uint32_t>(width);
    height_ = static_cast<std::uint32_t>(height);
}

void WebpReader::readPixels(std::uint32_t* pixels)
{
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    if (WebPDecodeRGBAInto(bytes_.data(), bytes_.size(), reinterpret_cast<std::uint8_t*>(pixels), stride * height_,
                           static_cast<int>(stride))
        == nullptr) {
        throw Failure("The WebP image cannot be decoded.");
    }
    packRgba(pixels, static_cast<std::size_t>(width_) * height_);
}

} // namespace core
