#include "core/PngReader.h"

#include "core/Failure.h"

namespace core {

PngReader::PngReader(ByteView bytes)
{
    image_.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image_, bytes.data(), bytes.size()) == 0) {
        throw Failure(std::string("The PNG image cannot be read: ") + image_.message);
    }
}

PngReader::~PngReader()
{
    png_image_free(&image_);
}

void PngReader::readPixels(std::uint32_t* pixels)
{
    image_.format = PNG_FORMAT_RGBA;
    if (png_image_finish_read(&image_, nullptr, pixels, 0, nullptr) == 0) {
        throw Failure(std::string("The PNG image cannot be decoded: ") + image_.message);
    }
    packRgba(pixels, static_cast<std::size_t>(image_.width) * image_.height);
}

} // namespace core
