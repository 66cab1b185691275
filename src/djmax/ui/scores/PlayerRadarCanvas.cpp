/*
 * Paints the player radar from display values and vertex colours, taking positions from the shared
 * radar geometry so that drawing and QML labels agree. The setters store a value, schedule a
 * repaint and notify only on a real change. Geometry depends on the item's width alone, and it is
 * worked out anew in each call rather than cached. paint() works from back to front: grid and
 * frame, gradient-filled data polygon, highlights clipped to it, then outline and dots.
 */
#include "djmax/ui/scores/PlayerRadarCanvas.h"

#include "djmax/ui/scores/PlayerRadarFill.h"
#include "djmax/ui/scores/PlayerRadarGeometry.h"
#include "ui/design/QtColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRadialGradient>

#include <vector>

namespace djmax::ui {

namespace {

QPointF toQPoint(RadarPoint point)
{
    return { point.x, point.y };
}

// `values` needs at least `count` entries, one per axis in axis order. The first point opens the
// path, the others extend it, and closing it joins the last axis to the first.
QPainterPath polygon(std::size_t count, RadarPoint centre, double radius, const std::vector<double>& values)
{
    QPainterPath path;
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF point = toQPoint(playerRadarPoint(count, centre, i, radius, values[i]));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// A grid ring is the data polygon with the same value on every axis, so it has straight edges and
// its corners lie on the spokes.
QPainterPath ring(std::size_t count, RadarPoint centre, double radius, double value)
{
    return polygon(count, centre, radius, std::vector<double>(count, value));
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

PlayerRadarCanvas::PlayerRadarCanvas(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PlayerRadarCanvas::setValues(const QVariantList& values)
{
    if (values_ != values) {
        values_ = values;
        update();
        Q_EMIT valuesChanged();
    }
}

void PlayerRadarCanvas::setColors(const QVariantList& colors)
{
    if (colors_ != colors) {
        colors_ = colors;
        update();
        Q_EMIT colorsChanged();
    }
}

void PlayerRadarCanvas::setPalette(const design::ThemePalette& palette)
{
    if (!(palette_ == palette)) {
        palette_ = palette;
        update();
        Q_EMIT paletteChanged();
    }
}

qreal PlayerRadarCanvas::chartHeight() const
{
    return playerRadarGeometry(width()).height;
}

qreal PlayerRadarCanvas::labelDistance() const
{
    return playerRadarGeometry(width()).labelDistance;
}

QPointF PlayerRadarCanvas::labelPosition(int index, int count) const
{
    // Rejected before the casts below, which would turn a negative number into a huge size_t.
    if (index < 0 || count <= 0) {
        return {};
    }
    // An item not yet in a window has no pixel ratio to ask for, so 1 is assumed.
    const double ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    return toQPoint(playerRadarLabel(
        playerRadarGeometry(width()), static_cast<std::size_t>(index), static_cast<std::size_t>(count), ratio));
}

void PlayerRadarCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only the width feeds chartHeight and labelDistance. Ignoring height changes also lets QML
    // bind the item's height to chartHeight without the resize announcing itself again.
    if (newGeometry.width() != oldGeometry.width()) {
        Q_EMIT geometryChangedForQml();
    }
}

void PlayerRadarCanvas::paint(QPainter* painter)
{
    const std::size_t count = static_cast<std::size_t>(values_.size());
    // Fewer than three axes enclose no area, so nothing is painted.
    if (count < 3) {
        return;
    }
    const PlayerRadarGeometry geometry = playerRadarGeometry(width());
    const RadarPoint centre = geometry.centre();
    const double radius = geometry.radius;
    std::vector<double> values;
    values.reserve(count);
    for (const QVariant& value : values_) {
        values.push_back(value.toDouble());
    }
    const QColor line = palette_.line();
    const QColor ink = palette_.ink();
    painter->setRenderHint(QPainter::Antialiasing);

    // The frame marks value 100, not the edge of the scale: display values go up to 150, so the
    // data polygon may reach past it.
    const QPainterPath frame = ring(count, centre, radius, 100.0);
    painter->fillPath(frame, withAlpha(ink, 0.06));
    painter->setPen(QPen(line, 1.0));
    // drawPath() also fills with the current brush; without NoBrush the rings, and later the
    // outlines, could be filled in. fillPath() brings its own brush and is not affected.
    painter->setBrush(Qt::NoBrush);
    for (const double level : { 25.0, 50.0, 75.0 }) {
        painter->drawPath(ring(count, centre, radius, level));
    }
    painter->fillPath(ring(count, centre, radius, 0.0), withAlpha(line, 0.6));
    for (std::size_t i = 0; i < count; ++i) {
        painter->drawLine(toQPoint(centre), toQPoint(playerRadarPoint(count, centre, i, radius, 100.0)));
    }
    // Drawn after the spokes, so the thicker frame lies over their ends.
    painter->setPen(QPen(withAlpha(ink, 0.5), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter->drawPath(frame);

    const PlayerRadarFill fill
        = playerRadarFill(palette_.dark(), design::fromQColor(palette_.accent()), design::fromQColor(ink));
    const QPainterPath data = polygon(count, centre, radius, values);
    // The gradient spans RADAR_EXTENT times the radius whatever the data, so a colour belongs to a
    // distance from the centre and not to the size of the polygon.
    QRadialGradient gradient(toQPoint(centre), RADAR_EXTENT * radius);
    gradient.setSpread(QGradient::PadSpread);
    gradient.setColorAt(0.0, design::toQColor(fill.inner));
    gradient.setColorAt(0.4, design::toQColor(fill.middle));
    gradient.setColorAt(1.0, design::toQColor(fill.outer));
    painter->fillPath(data, gradient);

    // The clip confines the white lines to the data polygon. restore() has to come before the
    // outline is drawn, or the outer half of its stroke would be cut away.
    painter->save();
    painter->setClipPath(data);
    painter->setPen(QPen(withAlpha(Qt::white, 0.45), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter->drawPath(frame);
    for (std::size_t i = 0; i < count; ++i) {
        // Runs to 150, the top of the display range, and lets the clip end each spoke at the
        // polygon's edge.
        painter->drawLine(toQPoint(centre), toQPoint(playerRadarPoint(count, centre, i, radius, 150.0)));
        const double angle = radarAngle(i, count);
        // The offset has length 2 at any angle, and it is both added and subtracted, so each tick
        // is 4 units long and centred on its value.
        const QPointF across(2.0 * std::sin(angle), -2.0 * std::cos(angle));
        for (const double tick : { 25.0, 50.0, 75.0, 100.0, 125.0 }) {
            const QPointF point = toQPoint(playerRadarPoint(count, centre, i, radius, tick));
            painter->drawLine(point + across, point - across);
        }
    }
    painter->restore();

    painter->setPen(
        QPen(withAlpha(design::toQColor(fill.outline), 0.9), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter->drawPath(data);
    // Dots are filled discs of radius 3 without a border, painted last so that they cover the
    // outline's corners.
    painter->setPen(Qt::NoPen);
    for (std::size_t i = 0; i < count; ++i) {
        // `colors_` is set separately from `values_` and may be shorter; axes beyond its end use
        // the ink colour.
        const QColor dot
            = i < static_cast<std::size_t>(colors_.size()) ? colors_[static_cast<qsizetype>(i)].value<QColor>() : ink;
        painter->setBrush(dot);
        painter->drawEllipse(toQPoint(playerRadarPoint(count, centre, i, radius, values[i])), 3.0, 3.0);
    }
}

} // namespace djmax::ui
