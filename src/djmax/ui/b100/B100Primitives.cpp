/*
 * Draws the basic pieces of the image, namely text, panels and pictures, and turns pack colours
 * into brushes. Callers pass layout units and the painter's transform scales them; pictures are
 * the exception, as they are fitted to device pixels first. Text and panels leave their font, pen
 * or brush set on the painter, while picture drawing restores its state. A label is measured first
 * and drawn later with the same font, so it can be placed by its size in between.
 */
#include "djmax/ui/b100/B100Primitives.h"

#include "core/Failure.h"
#include "djmax/ui/b100/B100Layout.h"
#include "djmax/ui/b100/B100TextMeasurer.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace djmax::ui {

namespace {

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::lround would
// give -3.
[[nodiscard]] double roundHalfUp(double value)
{
    if (std::isnan(value)) {
        throw core::InvalidArgument("Cannot round NaN value.");
    }
    return std::floor(value + 0.5);
}

[[nodiscard]] int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// Draws `text` in `font` with its baseline at (x, baseline), painted with `brush`.
void paintText(
    QPainter& painter, const QFont& font, const QBrush& brush, const QString& text, double x, double baseline)
{
    painter.setFont(font);
    // Qt paints text with the pen, so a gradient can reach the glyphs only as the pen's brush.
    painter.setPen(QPen(brush, 0));
    painter.drawText(QPointF(x, baseline), text);
}

} // namespace

void drawB100Text(B100Canvas& canvas, const QString& text, double x, double y, QColor ink, const B100TextStyle& style)
{
    if (text.isEmpty()) {
        return;
    }
    const B100TextMeasurer& measurer = canvas.measurer;
    QFont font = measurer.font(style.size, style.bold, style.letterSpacingEm);
    if (style.fit) {
        const double measured = measurer.metrics(font).horizontalAdvance(text);
        if (style.maxWidth < measured) {
            // Size 40 with a text 500 wide and a limit of 400 becomes 40 × 400 / 500 × 0.98 =
            // 31.36. The 2 % spare allows for glyph widths that do not shrink exactly in
            // proportion.
            font = measurer.font(style.size * style.maxWidth / measured * 0.98, style.bold, style.letterSpacingEm);
        }
    }
    const double boxWidth = std::ceil(style.maxWidth);
    // Measured anew because the font may have shrunk; a text still too wide is cut with an
    // ellipsis.
    const QFontMetricsF metrics = measurer.metrics(font);
    const QString shown
        = metrics.horizontalAdvance(text) > boxWidth ? metrics.elidedText(text, Qt::ElideRight, boxWidth) : text;
    const QBrush brush = style.brush ? *style.brush : QBrush(style.color.value_or(ink));
    // The caller's y is the top of the line, but drawText wants the baseline, hence the ascent.
    paintText(canvas.painter, font, brush, shown, x, y + metrics.ascent());
}

B100Label measureB100Label(
    const B100TextMeasurer& measurer, const QString& text, QColor color, double size, double maxWidth)
{
    QFont font = measurer.font(size, true);
    double width = measurer.metrics(font).horizontalAdvance(text);
    if (width > maxWidth) {
        // Aims 2 units below the limit: size 30, width 250 and limit 200 give 198 × 30 / 250 =
        // 23.76. This is done once, and unlike drawB100Text a label is never cut.
        font = measurer.font((maxWidth - 2) * size / width, true);
        width = measurer.metrics(font).horizontalAdvance(text);
    }
    const QFontMetricsF metrics = measurer.metrics(font);
    return B100Label { text, font, color, std::ceil(width), metrics.height(), metrics.ascent() };
}

void drawB100Label(B100Canvas& canvas, const B100Label& label, double x, double y)
{
    if (!label.text.isEmpty()) {
        paintText(canvas.painter, label.font, QBrush(label.color), label.text, x, y + label.baseline);
    }
}

void drawB100Panel(B100Canvas& canvas, const B100Layout& layout, QColor color, double x, double y, double width,
    double height, double radius)
{
    const double corner = radius * layout.cornerScale;
    canvas.painter.setPen(Qt::NoPen);
    canvas.painter.setBrush(color);
    if (corner > 0) {
        canvas.painter.drawRoundedRect(QRectF(x, y, width, height), corner, corner);
    } else {
        canvas.painter.drawRect(QRectF(x, y, width, height));
    }
}

void drawB100Image(B100Canvas& canvas, const QImage& image, double x, double y, double width, double height, bool crop)
{
    QRect source = image.rect();
    if (crop) {
        const int side = std::min(image.width(), image.height());
        // A 300 × 200 image gives the 200 × 200 square at (50, 0); an odd difference is halved
        // downwards.
        source = QRect((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    }
    drawB100ImagePart(canvas, image, source, x, y, width, height);
}

void drawB100ImagePart(
    B100Canvas& canvas, const QImage& image, QRect source, double x, double y, double width, double height)
{
    // Rounding comes before the empty check, so a NaN coordinate throws even for a null image.
    const QRectF target(roundHalfUp(x), roundHalfUp(y), roundHalfUp(width), roundHalfUp(height));
    if (image.isNull() || source.isEmpty() || target.width() <= 0 || target.height() <= 0) {
        return;
    }
    // Drawn in whole pixels from a copy scaled once to its pixel size; the clip set in layout units stays.
    QPainter& painter = canvas.painter;
    const QRectF device = painter.worldTransform().mapRect(target);
    // Rounds the edges rather than the size, so that pictures sharing an edge meet without a gap.
    // At scale 0.5, x 10 and width 25 map to 5 and 17.5, which makes pixels 5 to 18, 13 wide.
    const QPoint topLeft(static_cast<int>(std::lround(device.left())), static_cast<int>(std::lround(device.top())));
    const QPoint bottomRight(
        static_cast<int>(std::lround(device.right())), static_cast<int>(std::lround(device.bottom())));
    const QSize size(std::max(1, bottomRight.x() - topLeft.x()), std::max(1, bottomRight.y() - topLeft.y()));
    const QImage& scaled = canvas.images.scaled(image, source, size);
    painter.save();
    // The copy already has its device size; with the transform still on it would be scaled and
    // moved a second time.
    painter.resetTransform();
    painter.drawImage(topLeft, scaled);
    painter.restore();
}

std::uint32_t b100HexColor(std::string_view text)
{
    const bool hash = text.starts_with('#');
    const std::string_view digits = hash ? text.substr(1) : text;
    // Sixteen digits fill the 64-bit value exactly, so the shifts below lose nothing; the cast
    // afterwards keeps the low 32 bits.
    if (digits.empty() || digits.size() > 16) {
        throw core::NumberFormatError("");
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            throw core::NumberFormatError("");
        }
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    auto colour = static_cast<std::uint32_t>(value);
    // Six digits name an opaque colour, written with "#" or without.
    if (digits.size() == 6) {
        // "FFD34D" becomes 0xFFFFD34D, while "80FFD34D" keeps its own alpha of 0x80.
        colour |= 0xFF000000U;
    }
    return colour;
}

std::optional<QBrush> packGradientBrush(const PackGradient& gradient, double x, double y, double width)
{
    const std::size_t count = gradient.colors.size();
    if (count == 0) {
        return std::nullopt;
    }
    if (count == 1) {
        return QBrush(QColor::fromRgba(b100HexColor(gradient.colors[0])));
    }
    const float theta = gradient.angle * 3.1415927F / 180.0F;
    const double dx = std::sin(theta);
    const double dy = -std::cos(theta);
    // Half the box's extent along the gradient's direction, so the end colours fall on its border:
    // at 90 degrees this is width / 2, at 0 degrees 12.5.
    const double half = (std::abs(dx) * width + std::abs(dy) * 25.0) / 2.0;
    const QPointF centre(x + width / 2.0, y + 12.5);
    QLinearGradient linear(centre - QPointF(dx, dy) * half, centre + QPointF(dx, dy) * half);
    linear.setSpread(QGradient::PadSpread);
    // Given stops count only when there is one per colour; otherwise the colours are spread
    // evenly, three of them at 0, 0.5 and 1. Here count is at least 2, so the division is sound.
    const bool ownStops = gradient.stops.size() == count;
    for (std::size_t i = 0; i < count; ++i) {
        const double stop = ownStops ? gradient.stops[i] : static_cast<double>(i) / static_cast<double>(count - 1);
        // QGradient ignores a stop outside 0 to 1, which would drop its colour, hence the clamp.
        linear.setColorAt(std::clamp(stop, 0.0, 1.0), QColor::fromRgba(b100HexColor(gradient.colors[i])));
    }
    return QBrush(linear);
}

} // namespace djmax::ui
