#include "djmax/ui/b100/B100Art.h"

#include "core/BitmapDecoder.h"
#include "djmax/data/ClassBadges.h"
#include "djmax/data/Drawables.h"
#include "djmax/data/ResourceRoot.h"
#include "ui/export/ImageAllocation.h"

#include <algorithm>

namespace djmax::ui {

namespace {

constexpr std::int32_t kLimit = 8192;

[[nodiscard]] QImage load(const ResourceRoot& resources, const DrawableResource& drawable)
{
    const core::Bitmap bitmap = core::decodeBitmap(resources.read(drawable.path()), kLimit, kLimit);
    QImage image = ::ui::newImage(QSize(bitmap.width, bitmap.height), QImage::Format_ARGB32_Premultiplied);
    for (std::int32_t y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width, bitmap.width,
            reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    return image;
}

[[nodiscard]] const DrawableResource& modeTitle(std::int32_t mode)
{
    switch (mode) {
    case 8:
        return drawables::mode_title_8b_light;
    case 6:
        return drawables::mode_title_6b_light;
    case 5:
        return drawables::mode_title_5b_light;
    default:
        return drawables::mode_title_4b_light;
    }
}

} // namespace

B100Art b100Art(const ResourceRoot& resources, std::int32_t mode, std::string_view klass)
{
    B100Art art;
    for (const std::string_view code : { "NM", "SC" }) {
        for (const DrawableResource& star : starIcons(code)) {
            art.stars.push_back(load(resources, star));
        }
    }
    art.pp = load(resources, drawables::detail_achievement_pp);
    art.mc = load(resources, drawables::detail_achievement_mc);
    art.mode = load(resources, modeTitle(mode));
    if (const std::optional<DrawableResource> badge = classBadge(klass)) {
        art.emblem = load(resources, *badge);
    }
    art.icon = load(resources, drawables::export_app_icon);
    art.plate = load(resources, drawables::card_djmax_keyart);
    return art;
}

} // namespace djmax::ui
