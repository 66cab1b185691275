#include "ui/cards/CardPainter.h"

#include "ui/cards/CardImageFit.h"
#include "ui/cards/CardPaths.h"
#include "ui/cards/CardTextMeasurer.h"
#include "ui/export/ImageAllocation.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace cards {

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * alpha, 0.0, 1.0)));
    return color;
}

CardPainter::CardPainter(QPainter& painter, const CardTextMeasurer& measurer, CardTheme theme)
    : painter_(painter)
    , measurer_(measurer)
    , colors_(cardColors(theme))
{
}

CardTextStyle CardPainter::textStyle(QColor color, float size, int weight, bool boldFace, bool italic,
    float letterSpacing, const std::optional<CardTextExtra>& extra) const
{
    CardTextStyle style { color, size, weight, boldFace, italic, letterSpacing, {} };
    if (extra) {
        if (extra->color) {
            style.color = *extra->color;
        }
        if (extra->gradient) {
            style.gradient = extra->gradient;
        }
    }
    return style;
}

CardTextLayout CardPainter::measure(
    const QString& text, const CardTextStyle& style, int maxLines, double maxWidth) const
{
    return measurer_.layout(text, style, maxLines, maxWidth);
}

CardTextStyle CardPainter::fitStyle(
    const QString& text, const CardTextStyle& style, double maxWidth, double minScale) const
{
    const double width = measurer_.naturalWidth(text, style);
    if (maxWidth >= width) {
        return style;
    }
    CardTextStyle fitted = style;
    fitted.size = static_cast<float>(style.size * std::max(0.98 * maxWidth / width, minScale));
    return fitted;
}

double CardPainter::text(std::string_view text, const CardTextStyle& style, const CardTextPlacement& placement) const
{
    return this->text(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), style, placement);
}

double CardPainter::text(const QString& text, const CardTextStyle& style, const CardTextPlacement& placement) const
{
    if (text.isEmpty()) {
        return 0;
    }
    const CardTextStyle used = placement.fit ? fitStyle(text, style, placement.maxWidth, placement.minScale) : style;
    const CardTextLayout layout = measure(text, used, placement.maxLines, placement.maxWidth);
    const double left = placement.x - placement.anchor * layout.width;
    const double top = placement.y - layout.firstBaseline;
    painter_.save();
    painter_.translate(left, top);
    painter_.setFont(layout.font);
    if (used.gradient) {
        painter_.setPen(QPen(QBrush(used.gradient(layout.width, layout.height)), 1));
    } else {
        painter_.setPen(used.color);
    }
    for (const CardTextLine& line : layout.lines) {
        painter_.drawText(QPointF(line.x, line.baseline), line.text);
    }
    painter_.restore();
    return layout.width;
}

double CardPainter::textWidth(const QString& text, const CardTextStyle& style) const
{
    return std::ceil(measurer_.naturalWidth(text, style));
}

void CardPainter::image(
    const QImage& image, bool fit, std::optional<QColor> tint, const QRectF& box, double alpha, double focusY) const
{
    if (image.isNull() || box.width() <= 0 || box.height() <= 0) {
        return;
    }
    const CardImageFit where = cardImageFit(image.size(), box, fit, focusY);
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.setOpacity(painter_.opacity() * alpha);
    if (tint) {
        QImage tinted
            = ::ui::requireImage(image.copy(where.source).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QPainter tintPainter(&tinted);
        tintPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tintPainter.fillRect(tinted.rect(), *tint);
        tintPainter.end();
        painter_.drawImage(where.target, tinted);
    } else {
        painter_.drawImage(where.target, image, QRectF(where.source));
    }
    painter_.restore();
}

void CardPainter::backgroundImage(
    const QImage& image, double width, double height, double fadeStart, double focusY) const
{
    const double start = std::clamp(fadeStart, 0.0, 1.0);
    maskedImage(
        image, QRectF(0, 0, width, height), { { 0, Qt::black }, { start, Qt::black }, { 1, Qt::transparent } }, focusY);
}

void CardPainter::maskedImage(const QImage& image, const QRectF& box, const QGradientStops& mask, double focusY) const
{
    if (image.isNull() || box.isEmpty()) {
        return;
    }
    // A layer of its own in device pixels: the mask must take alpha from the picture only, not
    // from what the card drew below it.
    const QTransform toDevice = painter_.transform();
    const QRect deviceBox = toDevice.mapRect(box).toAlignedRect();
    if (deviceBox.isEmpty()) {
        return;
    }
    QImage layer = ::ui::newImage(deviceBox.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing, true);
        layerPainter.setTransform(toDevice * QTransform::fromTranslate(-deviceBox.x(), -deviceBox.y()));
        const CardImageFit where = cardImageFit(image.size(), box, false, focusY);
        layerPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        layerPainter.drawImage(where.target, image, QRectF(where.source));
        QLinearGradient fade(box.topLeft(), box.bottomLeft());
        fade.setStops(mask);
        layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layerPainter.fillRect(box, fade);
    }
    painter_.save();
    painter_.resetTransform();
    painter_.drawImage(deviceBox.topLeft(), layer);
    painter_.restore();
}

void CardPainter::fill(const QPainterPath& path, const QBrush& brush) const
{
    painter_.fillPath(path, brush);
}

void CardPainter::stroke(const QPainterPath& path, QColor color, double lineWidth) const
{
    QPen pen(color, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    painter_.strokePath(path, pen);
}

void CardPainter::clip(const QPainterPath& path, const std::function<void()>& block) const
{
    painter_.save();
    painter_.setClipPath(path, Qt::IntersectClip);
    block();
    painter_.restore();
}

void CardPainter::themeBackground(double width, double height) const
{
    QLinearGradient base(0, 0, 0, height);
    base.setColorAt(0, QColor::fromRgba(colors_.backgroundTop));
    base.setColorAt(1, QColor::fromRgba(colors_.backgroundBottom));
    painter_.fillRect(QRectF(0, 0, width, height), base);

    const auto glow = [this](QPointF centre, double radius, QRgb color, double alpha) {
        QRadialGradient gradient(centre, radius);
        gradient.setColorAt(0, withAlpha(QColor::fromRgba(color), alpha));
        gradient.setColorAt(1, withAlpha(QColor::fromRgba(color), 0));
        QPainterPath circle;
        circle.addEllipse(centre, radius, radius);
        painter_.fillPath(circle, gradient);
    };
    glow(QPointF(0.92 * width, 0.62 * height), 0.55 * width, colors_.accent, colors_.dark ? 0.16 : 0.12);
    glow(QPointF(0.04 * width, 0.98 * height), 0.5 * width, colors_.secondaryAccent, colors_.dark ? 0.12 : 0.10);
}

double CardPainter::footer(const QImage* logo, std::string_view rightText, double left, double right, double y) const
{
    QPen rule(QColor::fromRgba(colors_.line), 2, Qt::SolidLine, Qt::FlatCap);
    painter_.save();
    painter_.setPen(rule);
    painter_.drawLine(QPointF(left, y), QPointF(right, y));
    painter_.restore();
    double textLeft = left;
    if (logo != nullptr && !logo->isNull()) {
        clip(roundedRectPath(left, y + 18, 34, 34, 8),
            [&] { image(*logo, false, std::nullopt, QRectF(left, y + 18, 34, 34)); });
        textLeft = left + 46;
    }
    const QColor muted = QColor::fromRgba(colors_.muted);
    text(std::string_view("Power by tarn Wick"), textStyle(muted, 19, 700), { textLeft, y + 43 });
    return text(rightText, textStyle(muted, 17, 400), { right, y + 43, right - left - 300, 1 });
}

} // namespace cards
