#include "osu/ui/profilecard/OsuCardArt.h"

#include "osu/ui/common/OsuPictures.h"

#include "ui/cards/CardBitmap.h"
#include "ui/export/ImageAllocation.h"

#include "core/BitmapDecoder.h"
#include "core/async/CurrentJob.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace osu::ui {

namespace {

constexpr std::int32_t kArtSideLimit = 8192;
constexpr std::string_view kAppIcon = "drawable/export_app_icon.png";

} // namespace

QImage drawnPicture(const std::string& path, int side)
{
    QSvgRenderer renderer(QString::fromStdString(path));
    const QSizeF natural = renderer.defaultSize();
    if (!renderer.isValid() || natural.isEmpty()) {
        throw std::runtime_error("Not a picture: " + path);
    }
    const double scale = side / std::max(natural.width(), natural.height());
    const QSize size(std::max(1, static_cast<int>(std::lround(natural.width() * scale))),
        std::max(1, static_cast<int>(std::lround(natural.height() * scale))));
    QImage image = ::ui::newImage(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

OsuCardArt osuCardArt(const std::vector<std::string>& mods, const ReadShipped& readShipped)
{
    OsuCardArt art;
    for (int mode = 0; mode < 4; ++mode) {
        art.modeIcons.emplace(mode, drawnPicture(modeIconResource(mode)->path, kCardIconSide));
    }
    art.logo = drawnPicture(osuLogo().path, kCardLogoSide);
    for (const std::string& mod : mods) {
        if (art.modIcons.contains(mod)) {
            continue;
        }
        if (const DrawableResource* icon = modIconResource(mod)) {
            core::ensureActive();
            art.modIcons.emplace(mod, drawnPicture(icon->path, kCardIconSide));
        }
    }
    const std::string icon = readShipped(kAppIcon);
    art.appIcon = cards::bitmapImage(core::decodeBitmap(
        core::ByteView(reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size()), kArtSideLimit, kArtSideLimit));
    return art;
}

} // namespace osu::ui
