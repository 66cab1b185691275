#include "app/JacketPixels.h"

#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

#include <exception>

namespace app {

std::optional<std::vector<std::uint32_t>> jacketPixels(images::ImageLoaders& loaders, const std::string& url)
{
    QImage image;
    try {
        image = loaders.get()->load(url, QSize(kJacketSampleSide, kJacketSampleSide));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> colours;
    colours.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // pixel() gives the colour unpremultiplied whatever the image's format.
            colours.push_back(image.pixel(x, y));
        }
    }
    return colours;
}

} // namespace app
