#include "djmax/ui/b100/B100Renderer.h"

#include "djmax/ui/b100/B100Texts.h"

#include "core/Failure.h"
#include "core/TextFormat.h"
#include "core/text/Whitespace.h"
#include "djmax/ui/b100/B100Art.h"
#include "djmax/ui/b100/B100Half.h"
#include "djmax/ui/b100/B100Input.h"
#include "djmax/ui/b100/B100Layout.h"
#include "djmax/ui/b100/B100Look.h"
#include "djmax/ui/b100/B100Primitives.h"
#include "djmax/ui/b100/B100Statistics.h"
#include "djmax/ui/b100/B100TextMeasurer.h"
#include "ui/design/DateTimeText.h"
#include "ui/export/ImageAllocation.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace djmax::ui {

namespace {

constexpr double kFrame = 2044; // the header is designed on the classic width and centred

[[nodiscard]] QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

[[nodiscard]] QString twoDecimals(double value)
{
    return text(core::format("%.2f", { value }));
}

[[nodiscard]] QString twoDecimals(const std::optional<double>& value)
{
    return value ? twoDecimals(*value) : QStringLiteral("—");
}

/// The avatar placeholder's letter: the name's first character (a surrogate pair whole), or "玩".
[[nodiscard]] QString initialOf(const std::string& name)
{
    if (core::text::isBlank(name)) {
        return B100Texts::avatarFallback();
    }
    const QString all = text(name);
    return all.left(all.at(0).isHighSurrogate() ? 2 : 1);
}

void drawBanner(B100Canvas& canvas, const B100Scene& scene, const B100Look& look)
{
    const QImage& plate = scene.art.plate;
    const int w = plate.width();
    const int h = plate.height();
    const int sourceHeight = std::max(1, std::min(h, static_cast<int>(std::floor(w * 320.0 / 2044.0 + 0.5))));
    const int sourceTop = static_cast<int>(std::floor((h - sourceHeight) * 0.35 + 0.5));
    drawB100ImagePart(canvas, plate, QRect(0, sourceTop, w, sourceHeight), 0, 0, kFrame, 320);

    const double stops[4][3] = { { 0, 0.96, 0.97 }, { 0.46, 0.86, 0.90 }, { 0.71, 0.50, 0.65 }, { 1, 0.80, 0.86 } };
    QLinearGradient veil(0, 0, kFrame, 0);
    for (const auto& stop : stops) {
        QColor colour = look.veil;
        colour.setAlphaF(static_cast<float>(scene.dark ? stop[1] : stop[2]));
        veil.setColorAt(stop[0], colour);
    }
    canvas.painter.fillRect(QRectF(0, 0, kFrame, 320), veil);
}

void drawAvatar(B100Canvas& canvas, const B100Scene& scene, const B100Look& look)
{
    QPainter& painter = canvas.painter;
    const double radius = 8 * scene.layout.cornerScale;
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(122, 90, 150, 150), radius, radius);
    painter.setClipPath(clip, Qt::IntersectClip);
    if (!scene.avatar.isNull()) {
        drawB100Image(canvas, scene.avatar, 122, 90, 150, 150, true);
    } else {
        painter.fillRect(QRectF(122, 90, 150, 150), look.line);
        const B100Label initial = measureB100Label(
            scene.measurer, initialOf(scene.input.name), look.initial, 64, std::numeric_limits<double>::infinity());
        drawB100Label(canvas, initial, 197 - initial.width / 2, 165 - initial.height / 2);
    }
    painter.restore();
}

void drawPower(B100Canvas& canvas, const B100Scene& scene, const B100Look& look)
{
    const B100Input& input = scene.input;
    const bool hasClass = !core::text::isBlank(input.klass);
    const B100Label label = measureB100Label(scene.measurer, QStringLiteral("DJ POWER"), look.secondary, 24, 414);
    const B100Label value = measureB100Label(scene.measurer, twoDecimals(input.conversion), look.primary, 90, 414);
    const double classWidth = hasClass ? 222 : 0;
    const double gap = (kFrame - classWidth - std::max(label.width, value.width)) / 2;
    drawB100Label(canvas, label, classWidth + gap, 112 - label.baseline);
    drawB100Label(canvas, value, classWidth + gap, 210 - value.baseline);
    if (!hasClass) {
        return;
    }
    if (scene.art.emblem) {
        drawB100Image(canvas, *scene.art.emblem, gap + 17, 62, 160, 160);
    }
    const B100Label klass = measureB100Label(scene.measurer, text(input.klass), look.primary, 29, 194);
    drawB100Label(canvas, klass, gap + 97 - klass.width / 2, 249 - klass.baseline);
}

void drawHeader(B100Canvas& canvas, const B100Scene& scene, const B100Look& look)
{
    QPainter& painter = canvas.painter;
    painter.save();
    painter.translate((scene.layout.width - kFrame) / 2, 0);
    painter.setClipRect(QRectF(0, 0, kFrame, scene.layout.bandHeight), Qt::IntersectClip);
    drawBanner(canvas, scene, look);
    drawAvatar(canvas, scene, look);
    const QColor primary = look.primary;
    drawB100Text(canvas, text(scene.input.name), 300, 114, primary, { .size = 46, .bold = true, .maxWidth = 390 });
    drawB100Text(canvas, text("V-ARCHIVE · " + design::formatDateTime(scene.input.queriedAt)), 300, 186, primary,
        { .size = 22, .color = look.secondary, .maxWidth = 390 });
    if (scene.input.demo) {
        drawB100Text(
            canvas, B100Texts::demoData(), 300, 224, primary, { .size = 21, .color = look.secondary, .maxWidth = 390 });
    }
    const QImage& mode = scene.art.mode;
    if (!mode.isNull()) {
        const double k = std::min(335.0 / mode.width(), 194.0 / mode.height());
        drawB100Image(canvas, mode, 1587 + (335 - k * mode.width()) / 2, 68 + (194 - k * mode.height()) / 2,
            k * mode.width(), k * mode.height());
    }
    drawPower(canvas, scene, look);
    painter.restore();
}

void drawStatistics(B100Canvas& canvas, const B100Scene& scene, const B100Look& look)
{
    const B100Layout& layout = scene.layout;
    const std::array<B100Tile, 6> tiles = b100Statistics(scene.input);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const double x = layout.margin + layout.statPitch * static_cast<double>(i);
        drawB100Panel(canvas, layout, look.panel, x, layout.statTop, layout.statWidth, layout.statHeight, 14);
        drawB100Text(canvas, tiles[i].label, x + 20, layout.statTop + (layout.compact ? 9 : 12), look.primary,
            { .size = 20, .color = look.secondary, .maxWidth = 108 });
        const double size = i == 2 ? 20 : 26;
        const double width = std::min(
            scene.measurer.metrics(scene.measurer.font(size, true)).horizontalAdvance(tiles[i].value), 170.0);
        drawB100Text(canvas, tiles[i].value, x + layout.statWidth - 20 - width,
            layout.statTop + (layout.compact ? 34 : 39) - size, look.primary,
            { .size = size, .bold = true, .maxWidth = 171, .fit = true });
    }
}

void drawFooter(B100Canvas& canvas, const B100Scene& scene, const B100Look& look)
{
    const B100Layout& layout = scene.layout;
    QPainter& painter = canvas.painter;
    const double f = static_cast<float>(layout.height) - layout.footerHeight;
    painter.setPen(QPen(look.line, 2));
    painter.drawLine(QPointF(layout.margin, f), QPointF(layout.contentRight, f));
    const double iconTop = f + layout.footerInset;
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(layout.margin, iconTop, 34, 34), 8 * layout.cornerScale, 8 * layout.cornerScale);
    painter.setClipPath(clip, Qt::IntersectClip);
    drawB100Image(canvas, scene.art.icon, layout.margin, iconTop, 34, 34);
    painter.restore();
    drawB100Text(canvas, QStringLiteral("tarn Wick"), layout.margin + 46, iconTop + 2, look.primary,
        { .size = 19, .color = look.secondary, .bold = true, .maxWidth = 200 });
    drawB100Text(canvas, text(scene.footerAddress), layout.margin + 149, iconTop + 5, look.primary,
        { .size = 17, .color = look.secondary, .maxWidth = 350 });
}

} // namespace

std::int32_t b100PixelHeight(const B100Layout& layout, std::int32_t width)
{
    const double height = std::ceil(layout.height * width / layout.width);
    if (std::isnan(height)) {
        return 0;
    }
    return static_cast<std::int32_t>(
        std::clamp(height, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

QImage renderB100(const B100Scene& scene, B100ImageCache& images, std::int32_t bandRows, std::int32_t bandTop)
{
    const B100Layout& layout = scene.layout;
    const std::int32_t pictureHeight = b100PixelHeight(layout, scene.width);
    const std::int32_t rows = std::min(bandRows, pictureHeight - bandTop);
    core::require(rows > 0 && bandTop >= 0);
    QImage band = ::ui::newImage(QSize(scene.width, rows), QImage::Format_ARGB32_Premultiplied);
    B100TextMeasurer::useLayoutUnits(band);
    const B100Look look = B100Look::of(scene.dark);
    // The background in layout units may end a fraction short of the last column.
    band.fill(look.background);
    const double scale = static_cast<double>(static_cast<float>(scene.width) / static_cast<float>(layout.width));

    QPainter painter(&band);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(0, -bandTop);
    painter.scale(scale, scale);
    B100Canvas canvas { painter, scene.measurer, images, scale, bandTop };

    painter.fillRect(QRectF(0, 0, layout.width, pictureHeight / scale), look.background);
    if (scale * (layout.statTop + layout.statHeight) > bandTop) {
        drawHeader(canvas, scene, look);
        drawStatistics(canvas, scene, look);
    }
    if (!scene.input.basic.empty()) {
        drawB100Half(canvas, scene, look, scene.input.basic, false);
    }
    if (!scene.input.fresh.empty()) {
        drawB100Half(canvas, scene, look, scene.input.fresh, true);
    }
    drawFooter(canvas, scene, look);
    painter.end();
    return band;
}

} // namespace djmax::ui
