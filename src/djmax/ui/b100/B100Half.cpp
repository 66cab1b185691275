#include "djmax/ui/b100/B100Half.h"

#include "djmax/ui/b100/B100Texts.h"

#include "core/TextFormat.h"
#include "core/async/CurrentJob.h"
#include "djmax/ui/b100/B100Art.h"
#include "djmax/ui/b100/B100Entries.h"
#include "djmax/ui/b100/B100Input.h"
#include "djmax/ui/b100/B100Layout.h"
#include "djmax/ui/b100/B100Look.h"
#include "djmax/ui/b100/B100Primitives.h"
#include "djmax/ui/b100/B100Scene.h"
#include "djmax/ui/b100/B100TextMeasurer.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace djmax::ui {

namespace {

[[nodiscard]] QString twoDecimalsOrDash(const std::optional<double>& value)
{
    return value ? QString::fromStdString(core::format("%.2f", { *value })) : QStringLiteral("—");
}

void drawHeading(B100Canvas& canvas, const B100Scene& scene, const B100Look& look, std::span<const B100Entry> entries,
    bool isNew, double headerTop, double gridTop)
{
    const B100Layout& layout = scene.layout;
    drawB100Text(canvas, isNew ? QStringLiteral("B30") : QStringLiteral("B70"), layout.margin, headerTop, look.primary,
        { .size = 48, .bold = true, .maxWidth = 115 });
    drawB100Text(canvas, isNew ? QStringLiteral("NEW") : QStringLiteral("BASIC"), layout.margin + 120, headerTop + 16,
        look.primary, { .size = 23, .color = look.secondary, .maxWidth = 400, .letterSpacingEm = 0.14 });

    double subtotal = 0;
    for (const B100Entry& entry : entries) {
        subtotal += entry.record.djpower.value_or(0);
    }
    struct Item {
        QString text;
        bool emphasised;
        double gap;
    };
    const std::array<Item, 5> run { {
        { B100Texts::subtotal(), false, 8 },
        { twoDecimalsOrDash(subtotal), true, 16 },
        { QStringLiteral("·"), false, 16 },
        { B100Texts::entryLine(), false, 8 },
        { twoDecimalsOrDash(b100EntryLine(entries)), true, 0 },
    } };
    const B100TextMeasurer& measurer = scene.measurer;
    const QFont strong = measurer.font(24, true);
    const QFont plain = measurer.font(20, false);
    double total = 0;
    std::array<double, 5> widths {};
    for (std::size_t i = 0; i < run.size(); ++i) {
        widths[i] = measurer.metrics(run[i].emphasised ? strong : plain).horizontalAdvance(run[i].text);
        total += widths[i] + run[i].gap;
    }
    const double baseline = headerTop + (layout.compact ? 32 : 38);
    double x = layout.contentRight - total;
    QPainter& painter = canvas.painter;
    for (std::size_t i = 0; i < run.size(); ++i) {
        painter.setFont(run[i].emphasised ? strong : plain);
        painter.setPen(run[i].emphasised ? look.primary : look.secondary);
        painter.drawText(QPointF(x, baseline), run[i].text);
        x += widths[i] + run[i].gap;
    }
    const double separator = layout.compact ? gridTop - 8 : headerTop + 69;
    painter.setPen(QPen(look.line, 2));
    painter.drawLine(QPointF(layout.margin, separator), QPointF(layout.contentRight, separator));
}

void drawChip(B100Canvas& canvas, const B100Scene& scene, const B100Look& colours, const B100Entry& entry, double chipX,
    double chipY)
{
    const QString name = QString::fromStdString(entry.packName);
    const double measured = scene.measurer.metrics(scene.measurer.font(14, true)).horizontalAdvance(name);
    const double width = std::clamp(measured + 24, 74.0, 192.0);
    QPainterPath shape;
    shape.moveTo(chipX + 2, chipY);
    shape.lineTo(chipX + width, chipY);
    shape.lineTo(chipX + width - 2, chipY + 25);
    shape.lineTo(chipX, chipY + 25);
    shape.closeSubpath();

    QPainter& painter = canvas.painter;
    const PackLook* look = scene.input.looks.find(entry.pack);
    const std::optional<QBrush> fill
        = look != nullptr ? packGradientBrush(look->fill(), chipX, chipY, width) : std::nullopt;
    painter.fillPath(shape, fill ? *fill : QBrush(colours.line));
    if (look != nullptr && look->border) {
        if (const std::optional<QBrush> border = packGradientBrush(*look->border, chipX, chipY, width)) {
            painter.strokePath(shape, QPen(*border, 1.5));
        }
    }

    B100TextStyle style { .size = 14, .bold = true, .maxWidth = width - 18 };
    if (look != nullptr) {
        style.color = QColor::fromRgba(b100HexColor(look->textColor));
        if (look->textGradient) {
            style.brush = packGradientBrush(*look->textGradient, chipX, chipY, width);
        }
    }
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    drawB100Text(canvas, name, chipX + 10, chipY + 3, colours.primary, style);
    painter.restore();
}

void drawCell(B100Canvas& canvas, const B100Scene& scene, const B100Look& look, const B100Entry& entry,
    std::size_t index, double cellX, double cellTop)
{
    const B100Layout& layout = scene.layout;
    const Record& record = entry.record;
    const double cellY = cellTop - (layout.compact ? 2 : 0);
    QPainter& painter = canvas.painter;
    drawB100Panel(canvas, layout, look.panel, cellX, cellTop, 360, layout.cardHeight, 14);

    const QRectF jacketBox(cellX + 13, cellY + 6, 128, 128);
    const double jacketRadius = 8 * layout.cornerScale;
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(jacketBox, jacketRadius, jacketRadius);
    painter.setClipPath(clip, Qt::IntersectClip);
    const auto jacket = scene.jackets.find(record.title);
    if (jacket != scene.jackets.end() && !jacket->second.isNull()) {
        drawB100Image(canvas, jacket->second, jacketBox.x(), jacketBox.y(), 128, 128, true);
    } else {
        drawB100Panel(canvas, layout, look.line, jacketBox.x(), jacketBox.y(), 128, 128, 8);
    }
    painter.restore();

    drawB100Panel(canvas, layout, look.line, cellX + 311, cellY + 9, 37, 26, 6);
    drawB100Text(canvas, QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0')), cellX + 319, cellY + 12,
        look.primary, { .size = 16, .bold = true, .maxWidth = 30 });
    drawB100Text(canvas, QString::fromStdString(entry.name), cellX + 153, cellY + 2, look.primary,
        { .size = 20, .bold = true, .maxWidth = 151 });
    drawChip(canvas, scene, look, entry, cellX + 153, cellY + 29);

    const bool perfect = record.score == 100.0;
    B100TextStyle rate { .size = 32, .bold = true, .maxWidth = 145, .fit = true };
    if (perfect) {
        QLinearGradient rainbow(cellX + 153, 0, cellX + 298, 0);
        for (std::size_t i = 0; i < kB100RatePalette.size(); ++i) {
            rainbow.setColorAt(
                static_cast<double>(i) / (kB100RatePalette.size() - 1), QColor::fromRgba(kB100RatePalette[i]));
        }
        rate.brush = QBrush(rainbow);
    }
    drawB100Text(
        canvas, twoDecimalsOrDash(record.score) + QLatin1Char('%'), cellX + 153, cellY + 55, look.primary, rate);
    drawB100Text(canvas, twoDecimalsOrDash(record.djpower) + QStringLiteral(" DJP"), cellX + 153, cellY + 92,
        look.primary, { .size = 18, .color = look.accent, .bold = true, .maxWidth = 145 });

    const QImage* badge = perfect ? &scene.art.pp : record.maxCombo ? &scene.art.mc : nullptr;
    if (badge != nullptr) {
        drawB100Image(canvas, *badge, cellX + 302, cellY + 69, 52, 52);
    }
    const std::size_t set = record.pattern == "SC" ? 4 : 0;
    for (int k = 0; k < 15; ++k) {
        const std::size_t tier = k < record.level ? static_cast<std::size_t>(k / 5 + 1) : 0;
        if (set + tier < scene.art.stars.size()) {
            drawB100Image(canvas, scene.art.stars[set + tier], cellX + 153 + 12.85 * k, cellY + 119, 12, 15);
        }
    }
}

} // namespace

void drawB100Half(
    B100Canvas& canvas, const B100Scene& scene, const B100Look& look, std::span<const B100Entry> entries, bool isNew)
{
    const B100Layout& layout = scene.layout;
    const double gridTop = isNew ? layout.freshTop : layout.headerHeight;
    const double headerTop = gridTop - layout.titleOffset;
    drawHeading(canvas, scene, look, entries, isNew, headerTop, gridTop);
    const double bandBottom = static_cast<double>(canvas.bandTop) + canvas.painter.device()->height();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        core::ensureActive();
        const double cellTop = gridTop + static_cast<double>(layout.rowPitch) * static_cast<double>(i / 5);
        if ((cellTop + layout.cardHeight) * canvas.scale < canvas.bandTop || cellTop * canvas.scale >= bandBottom) {
            continue;
        }
        const double cellX = layout.margin + layout.columnPitch * static_cast<double>(i % 5);
        drawCell(canvas, scene, look, entries[i], i, cellX, cellTop);
    }
}

} // namespace djmax::ui
