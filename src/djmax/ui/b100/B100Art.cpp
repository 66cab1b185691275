/*
 * Gathers the pictures for one B100 image. b100Art picks a drawable for each slot, and load reads
 * its bytes, decodes them and copies the pixels into a QImage. The hash and text form look at
 * picture sizes only, so they stay cheap, but two arts with different pixels can share both.
 */
#include "djmax/ui/b100/B100Art.h"

#include "core/BitmapDecoder.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/data/ClassBadges.h"
#include "djmax/data/Drawables.h"
#include "djmax/data/ResourceRoot.h"
#include "ui/export/ImageAllocation.h"

#include <algorithm>

namespace djmax::ui {

namespace {

// Passed to the decoder as the bound for both dimensions.
constexpr std::int32_t kLimit = 8192;

[[nodiscard]] QImage load(const ResourceRoot& resources, const DrawableResource& drawable)
{
    const core::Bitmap bitmap = core::decodeBitmap(resources.read(drawable.path()), kLimit, kLimit);
    QImage image = ::ui::newImage(QSize(bitmap.width, bitmap.height), QImage::Format_ARGB32_Premultiplied);
    // Copied row by row because a QImage finds its rows through scanLine, while the bitmap holds
    // them back to back, `width` pixels each. The pixels are taken over unchanged, so they must
    // already be in the image's premultiplied 32-bit form.
    for (std::int32_t y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width, bitmap.width,
            reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    return image;
}

// Any mode other than 5, 6 or 8 gets the 4B title, so an unknown mode does not fail here.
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

// Equal images have equal sizes, which keeps this consistent with the pixel-wise equality of
// B100Art.
[[nodiscard]] std::int32_t pictureHash(const QImage& image)
{
    return core::HashCode().add(image.width()).add(image.height()).value();
}

[[nodiscard]] std::string pictureText(const QImage& image)
{
    if (image.isNull()) {
        return "QImage(null)";
    }
    return "QImage(" + std::to_string(image.width()) + "x" + std::to_string(image.height()) + ")";
}

} // namespace

std::int32_t B100Art::hashCode() const
{
    // A list's hash, as the record helpers fold one.
    std::uint32_t starsHash = 1;
    for (const QImage& star : stars) {
        // Unsigned, so that overflow wraps instead of being undefined.
        starsHash = starsHash * 31U + static_cast<std::uint32_t>(pictureHash(star));
    }
    return core::HashCode()
        .add(static_cast<std::int32_t>(starsHash))
        .add(pictureHash(pp))
        .add(pictureHash(mc))
        .add(pictureHash(mode))
        .add(emblem ? pictureHash(*emblem) : 0)
        .add(pictureHash(icon))
        .add(pictureHash(plate))
        .value();
}

std::string B100Art::toString() const
{
    std::string starsText = "[";
    for (const QImage& star : stars) {
        // The text starts as "[", so a size above 1 means that a star is already in it and a
        // separator is due.
        starsText += (starsText.size() > 1 ? ", " : "") + pictureText(star);
    }
    starsText += "]";
    return core::TextForm("B100Art")
        .field("stars", starsText)
        .field("pp", pictureText(pp))
        .field("mc", pictureText(mc))
        .field("mode", pictureText(mode))
        .field("emblem", emblem ? pictureText(*emblem) : std::string("null"))
        .field("icon", pictureText(icon))
        .field("plate", pictureText(plate))
        .str();
}

B100Art b100Art(const ResourceRoot& resources, std::int32_t mode, std::string_view klass)
{
    B100Art art;
    // The order matters: `stars` is a flat list in which the NM icons come before the SC icons,
    // and a reader can tell them apart by index alone.
    for (const std::string_view code : { "NM", "SC" }) {
        for (const DrawableResource& star : starIcons(code)) {
            art.stars.push_back(load(resources, star));
        }
    }
    art.pp = load(resources, drawables::detail_achievement_pp);
    art.mc = load(resources, drawables::detail_achievement_mc);
    art.mode = load(resources, modeTitle(mode));
    // A class without a badge leaves the emblem empty, whereas a badge that fails to load throws.
    if (const std::optional<DrawableResource> badge = classBadge(klass)) {
        art.emblem = load(resources, *badge);
    }
    art.icon = load(resources, drawables::export_app_icon);
    art.plate = load(resources, drawables::card_djmax_keyart);
    return art;
}

} // namespace djmax::ui
