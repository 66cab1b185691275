#include "djmax/ui/steam/LatestPacksPager.h"

#include "djmax/data/steam/SteamProductList.h"

#include "core/text/Whitespace.h"

#include <algorithm>
#include <cmath>

namespace djmax::ui {

std::vector<SteamProduct> latestSteamPacks(const std::vector<SteamProduct>& products)
{
    std::vector<SteamProduct> packs;
    for (SteamProduct& product : steamProducts(products, "", true)) {
        if (packs.size() == LATEST_PACK_LIMIT) {
            break;
        }
        if (!core::text::isBlank(product.releaseDate)) {
            packs.push_back(std::move(product));
        }
    }
    return packs;
}

float pagerDotsWidth(int count)
{
    const int dots = std::max(count, 0);
    return static_cast<float>(dots * 5 + std::max(dots - 1, 0) * 6 + 11);
}

std::vector<PagerDot> pagerDots(int count, double position)
{
    std::vector<PagerDot> dots;
    if (count <= 0) {
        return dots;
    }
    dots.reserve(static_cast<std::size_t>(count));
    const double pos = std::isnan(position) ? 0.0 : std::clamp(position, 0.0, static_cast<double>(count - 1));
    float x = 0;
    for (int i = 0; i < count; ++i) {
        const auto t = static_cast<float>(std::clamp(1.0 - std::abs(pos - i), 0.0, 1.0));
        const float width = 5.0F + 11.0F * t;
        dots.push_back({ x, width, t });
        x += width + 6.0F;
    }
    return dots;
}

namespace {

double distance(double offset)
{
    return std::isnan(offset) ? 0.0 : std::min(std::abs(offset), 1.0);
}

} // namespace

float pagerCardScale(double offset)
{
    return static_cast<float>(1.0 - 0.08 * distance(offset));
}

float pagerArtworkScale(double offset)
{
    return static_cast<float>(1.0 + 0.1 * distance(offset));
}

float pagerArtworkShift(double offset, float artworkWidth)
{
    return std::isnan(offset) ? 0.0F : static_cast<float>(offset * artworkWidth * 0.05);
}

int pagerShownPage(int page, int count)
{
    return std::clamp(page, 0, std::max(count - 1, 0));
}

std::string pagerCounter(int page, int count)
{
    return std::to_string(page + 1) + " / " + std::to_string(count);
}

} // namespace djmax::ui
