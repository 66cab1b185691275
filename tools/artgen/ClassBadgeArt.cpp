/*
 * Paints a badge for each stage of each class family and writes it under a name made from the
 * family's stem and the stage number. A badge is layered from back to front: rays, outer shape,
 * inner line, crown or mark, pips, ribbon. The family's position in kClassFamilies serves as its
 * rank, its upper flag and stem choose shape and trim, and the stage sets numeral and pips.
 * Positions are fixed for a 256 pixel square, so changing kSize alone would not scale the artwork.
 */
#include "ClassBadgeArt.h"

#include "Canvas.h"
#include "Families.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr int kSize = 256;
// Indexed by stage - 1, so a family that shows numerals can have at most four stages.
constexpr std::array<const char*, 4> kNumerals { "I", "II", "III", "IV" };

// Spaces the corners evenly on a circle, with the rotation in radians fixing the first one. Since
// y grows downwards, -pi/2 puts that corner at the top, while 0 puts it on the right, which turns
// four corners into a diamond.
QPainterPath polygon(QPointF centre, double radius, int corners, double rotation)
{
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        const double angle = rotation + 2.0 * std::numbers::pi * i / corners;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath crown(QPointF centre)
{
    QPainterPath path;
    path.moveTo(centre + QPointF(-46, 28));
    path.lineTo(centre + QPointF(-52, -24));
    path.lineTo(centre + QPointF(-24, 2));
    path.lineTo(centre + QPointF(0, -36));
    path.lineTo(centre + QPointF(24, 2));
    path.lineTo(centre + QPointF(52, -24));
    path.lineTo(centre + QPointF(46, 28));
    path.closeSubpath();
    // The bar is a second closed shape, separated from the crown by a gap of 6 pixels between 28
    // and 34.
    path.addRoundedRect(QRectF(centre + QPointF(-46, 34), QSizeF(92, 12)), 4, 4);
    return path;
}

// Rays behind the emblem grow with the family's rank, so higher classes read as grander.
void drawRays(QPainter& p, QPointF centre, const QColor& color, int count)
{
    // Restores the caller's pen and brush when the rays are done.
    p.save();
    p.setPen(Qt::NoPen);
    QColor ray = color;
    ray.setAlphaF(0.55);
    p.setBrush(ray);
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / count - std::numbers::pi / 2;
        QPainterPath path;
        path.moveTo(centre);
        // Half an angle of 0.09 to either side makes a thin triangle about 22 pixels wide at its
        // tip. Its inner part is hidden later by the emblem, which reaches out 96 or 100 pixels.
        path.lineTo(centre.x() + 124 * std::cos(angle - 0.09), centre.y() + 124 * std::sin(angle - 0.09));
        path.lineTo(centre.x() + 124 * std::cos(angle + 0.09), centre.y() + 124 * std::sin(angle + 0.09));
        path.closeSubpath();
        p.drawPath(path);
    }
    p.restore();
}

void drawStagePips(QPainter& p, int stage, const QColor& color)
{
    const double spacing = 20;
    // Centres the row on the badge: stage 3 starts at 128 - 20 = 108 and puts pips at 108, 128 and
    // 148.
    const double start = kSize / 2.0 - spacing * (stage - 1) / 2.0;
    p.setPen(QPen(shade(color, -0.6), 2));
    p.setBrush(QColor(255, 255, 255));
    for (int i = 0; i < stage; ++i) {
        p.drawPath(polygon(QPointF(start + spacing * i, 46), 8, 4, 0));
    }
}

void drawRibbon(QPainter& p, const ClassFamily& family, const QColor& base)
{
    const QRectF band(18, 170, kSize - 36, 40);
    QPainterPath ribbon;
    ribbon.moveTo(band.left(), band.top());
    ribbon.lineTo(band.right(), band.top());
    // The middle of both short ends is pulled in by 12 pixels, which cuts the swallowtail notches.
    ribbon.lineTo(band.right() - 12, band.center().y());
    ribbon.lineTo(band.right(), band.bottom());
    ribbon.lineTo(band.left(), band.bottom());
    ribbon.lineTo(band.left() + 12, band.center().y());
    ribbon.closeSubpath();
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    fill.setColorAt(0, shade(base, -0.35));
    fill.setColorAt(1, shade(base, -0.6));
    p.setPen(QPen(QColor(255, 255, 255, 220), 2));
    p.setBrush(fill);
    p.drawPath(ribbon);
    p.setPen(QColor(255, 255, 255));
    // The inset of 22 pixels per side keeps the label clear of the notches; longer labels shrink
    // to the remaining 176 pixels.
    drawFittedText(p, band.adjusted(22, 0, -22, 0), QString::fromLatin1(family.label), textFont(22));
}

// The rank counts from 0 and the stage from 1. Rank matters just for the number of rays.
QImage badge(const ClassFamily& family, int rank, int stage)
{
    Canvas canvas(kSize, kSize);
    QPainter& p = canvas.painter();
    const QColor base = QColor::fromRgb(family.color);
    const QPointF centre(kSize / 2.0, 112);

    if (family.upper) {
        // Must come before the emblem, which covers the rays' common centre. Rank 5, for example,
        // gives 13 rays.
        drawRays(p, centre, shade(base, 0.35), 8 + rank);
    }

    // The string_view makes this a comparison of characters; comparing the bare pointers would not
    // be reliable.
    const bool lord = std::string_view(family.stem) == "lord";
    QPainterPath outer
        = lord ? polygon(centre, 100, 12, -std::numbers::pi / 2) : polygon(centre, 96, 6, -std::numbers::pi / 2);
    // The focus lies up and to the left of the centre, so the light seems to fall from there.
    QRadialGradient fill(centre - QPointF(24, 30), 130);
    fill.setColorAt(0, shade(base, 0.45));
    fill.setColorAt(0.6, base);
    fill.setColorAt(1, shade(base, -0.45));
    if (lord) {
        QLinearGradient rainbow(QPointF(20, 20), QPointF(236, 200));
        const std::array<QRgb, 7> colors { 0xFFFF8794, 0xFFEFB965, 0xFFB4E778, 0xFF66DFBF, 0xFF7CC7FF, 0xFFB29AFF,
            0xFFF19EE0 };
        for (std::size_t i = 0; i < colors.size(); ++i) {
            // Seven colours sit at steps of one sixth, from 0 to 1.
            rainbow.setColorAt(static_cast<double>(i) / (colors.size() - 1), QColor::fromRgb(colors[i]));
        }
        p.setBrush(rainbow);
    } else {
        p.setBrush(fill);
    }
    const QColor rim = family.upper ? QColor(0xF6, 0xD3, 0x6B) : QColor(255, 255, 255, 230);
    p.setPen(QPen(rim, family.upper ? 8 : 6));
    p.drawPath(outer);

    p.setPen(QPen(QColor(255, 255, 255, 110), 2));
    // With the fill still set, the inner polygon would paint over the rim's surroundings instead
    // of adding a thin line.
    p.setBrush(Qt::NoBrush);
    p.drawPath(lord ? polygon(centre, 80, 12, -std::numbers::pi / 2) : polygon(centre, 78, 6, -std::numbers::pi / 2));

    // The numeral carries the stage; the top class wears a crown and the first class a "B".
    if (lord) {
        p.setPen(QPen(QColor(0, 0, 0, 90), 4));
        p.setBrush(QColor(255, 255, 255));
        p.drawPath(crown(centre + QPointF(0, -4)));
    } else {
        // A single-stage family gets the letter, so the numeral table is read just for families
        // with several stages.
        const QString mark = family.stages == 1 ? QStringLiteral("B") : QString::fromLatin1(kNumerals[stage - 1]);
        p.setFont(textFont(74));
        p.setPen(QColor(0, 0, 0, 90));
        // The dark copy, moved by 3 and 4 pixels, goes first so that the white mark lands on top
        // of its shadow.
        p.drawText(QRectF(0, 48, kSize, 110).translated(3, 4), Qt::AlignCenter, mark);
        p.setPen(QColor(255, 255, 255));
        p.drawText(QRectF(0, 48, kSize, 110), Qt::AlignCenter, mark);
    }

    // A lone stage needs no count, so such families have no pips.
    if (family.stages > 1) {
        drawStagePips(p, stage, base);
    }
    // The lord ribbon uses a fixed violet in place of the family colour, which its pips would
    // still use.
    drawRibbon(p, family, lord ? QColor(0x8A, 0x4F, 0xE0) : base);
    return canvas.finish();
}

} // namespace

void drawClassBadges(ArtOutput& out)
{
    // The index is passed on as the rank, so reordering the table changes the ray counts of upper
    // families.
    for (std::size_t rank = 0; rank < kClassFamilies.size(); ++rank) {
        const ClassFamily& family = kClassFamilies[rank];
        // Stages run from 1 up to and including family.stages: a family with three writes files
        // ending in _1, _2 and _3.
        for (int stage = 1; stage <= family.stages; ++stage) {
            const std::string name
                = std::string("drawable/class_") + family.stem + "_" + std::to_string(stage) + ".png";
            out.png(name, badge(family, static_cast<int>(rank), stage));
        }
    }
}

} // namespace artgen
