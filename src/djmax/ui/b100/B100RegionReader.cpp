#include "djmax/ui/b100/B100RegionReader.h"

#include "core/async/Semaphore.h"
#include "core/png/PngRegionReader.h"
#include <new>

#include <memory>
#include <vector>

namespace djmax::ui {

namespace {

// Each region holds up to a megabyte scanline, its inflater and its pixels while it decodes; many
// strips on screen at once must not add that up without bound.
core::Semaphore& decodeTurns()
{
    static core::Semaphore turns(2);
    return turns;
}

void freePixels(void* pixels)
{
    delete static_cast<std::vector<std::uint8_t>*>(pixels);
}

} // namespace

QImage readB100Region(const B100Document& document, std::int32_t top, std::int32_t count, std::int32_t targetWidth)
{
    const core::Semaphore::Permit turn(decodeTurns());
    core::RgbaPixels pixels = core::readPngRegion(
        document.file, document.width, document.height, top, count, targetWidth, document.restarts);
    auto owned = std::make_unique<std::vector<std::uint8_t>>(std::move(pixels.bytes));
    std::uint8_t* data = owned->data();
    QImage image(data, pixels.width, pixels.height, 4 * pixels.width, QImage::Format_RGBA8888, freePixels, owned.get());
    if (image.isNull()) {
        throw std::bad_alloc();
    }
    owned.release();
    return image;
}

} // namespace djmax::ui
