/*
 * Paints the curve from two animated values, the fraction of the line revealed and the marker's
 * position, both advanced by one frame driver. Setters store their input and then start or snap an
 * animation or ask for a repaint. Plot positions are cached in geometry_, dropped when points or
 * size change, and rebuilt on the next paint. Painting goes from back to front: grid, tinted area,
 * line, dots, marker.
 */
#include "ui/design/CurveChart.h"

#include "ui/design/CurveModel.h"
#include "ui/design/CurveText.h"
#include "ui/design/QtColor.h"
#include "ui/motion/MotionTokens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace design {

namespace {

// Reveal progress from which the marker is drawn; slightly below 1, so the marker does not depend
// on the animation reaching exactly 1.
constexpr double kRevealDone = 0.999;

QPointF at(const motion::CurveGeometry::Position& position)
{
    return { position.x, position.y };
}

} // namespace

CurveChart::CurveChart(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
    setAntialiasing(true);
}

void CurveChart::setPoints(const QVariantList& points)
{
    std::vector<motion::CurvePoint> values = CurveModel::fromList(points);
    // Taken before values_ is replaced. New values in the same number swap in without replaying
    // the reveal.
    const bool recount = values.size() != values_.size();
    points_ = points;
    values_ = std::move(values);
    // The cached positions belong to the old points; the next paint computes new ones.
    geometry_.reset();
    Q_EMIT pointsChanged();
    // A new number of points draws the line in again from the left.
    if (recount) {
        reveal_.snapTo(reduced_ ? 1.0 : 0.0);
        Q_EMIT revealProgressChanged();
        reveal();
    }
    update();
}

void CurveChart::setSelectedIndex(int index)
{
    // The index starts at 0, so a first selection of 0 looks unchanged; markerPlaced_ lets it
    // through to place the marker.
    if (index == selectedIndex_ && markerPlaced_) {
        return;
    }
    selectedIndex_ = index;
    Q_EMIT selectedIndexChanged();
    moveMarker();
}

void CurveChart::setPalette(const ThemePalette& palette)
{
    if (palette != palette_) {
        palette_ = palette;
        Q_EMIT paletteChanged();
        update();
    }
}

void CurveChart::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    Q_EMIT reducedChanged();
    reveal();
    // Only a marker in mid-glide needs the jump; reveal() above has already completed the line.
    if (reduced_ && marker_.isRunning()) {
        marker_.snapTo(marker_.target());
        Q_EMIT markerPositionChanged();
        update();
    }
}

int CurveChart::revealMs() const
{
    return CurveText::revealMs(values_.size());
}

void CurveChart::reveal()
{
    if (reduced_) {
        reveal_.snapTo(1.0);
        Q_EMIT revealProgressChanged();
        update();
        return;
    }
    // The driver is shared with the marker, so either animation can begin while the other is
    // running.
    reveal_.animateTo(1.0, motion::TweenPlan { revealMs(), 0, motion::Easing::standard() }, driver_.ensureRunning());
}

void CurveChart::moveMarker()
{
    const double target = selectedIndex_;
    if (!markerPlaced_ || reduced_) {
        // The first selection is where the marker starts.
        markerPlaced_ = true;
        marker_.snapTo(target);
        Q_EMIT markerPositionChanged();
        update();
        return;
    }
    marker_.animateTo(target, motion::MotionTokens::selectSpring, driver_.ensureRunning());
}

void CurveChart::onFrame(int timeMs)
{
    // Stays false only if neither animation reports more to do; one finishing early must not stop
    // the driver for the other.
    bool running = false;
    if (reveal_.isRunning()) {
        running |= reveal_.update(timeMs);
        Q_EMIT revealProgressChanged();
    }
    if (marker_.isRunning()) {
        running |= marker_.update(timeMs);
        Q_EMIT markerPositionChanged();
    }
    if (!running) {
        driver_.stop();
    }
    update();
}

void CurveChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Positions depend on width and height alone, so moving the chart keeps the cache.
    if (newGeometry.size() != oldGeometry.size()) {
        geometry_.reset();
    }
}

const motion::CurveGeometry& CurveChart::geometry()
{
    if (!geometry_) {
        geometry_.emplace(values_, width(), height(), 1.0);
    }
    return *geometry_;
}

void CurveChart::paint(QPainter* painter)
{
    const qreal w = width();
    const qreal h = height();
    const Palette& colors = palette_.palette();
    painter->setRenderHint(QPainter::Antialiasing);

    QPen grid(toQColor(colors.line), 1);
    grid.setCapStyle(Qt::FlatCap);
    painter->setPen(grid);
    // Top, middle and bottom: for a height of 120, lines at 0, 60 and 120. They are drawn before
    // the empty check, so a chart without points still has its grid.
    for (const qreal y : { 0.0, h / 2, h }) {
        painter->drawLine(QPointF(0, y), QPointF(w, y));
    }
    if (values_.empty()) {
        return;
    }

    const motion::CurveGeometry& plot = geometry();
    const auto& positions = plot.positions();
    const double progress = reveal_.value();
    // One point makes no line, but the dot and marker steps below still run for it.
    if (positions.size() >= 2) {
        const double drawn = progress * plot.length();
        QPainterPath line(at(positions.front()));
        // Whole segments first, then a partial one. If the points lie at lengths 0, 100 and 200
        // and progress is 0.75, drawn is 150: the loop adds the second point and along(150)
        // supplies the end inside the last segment.
        for (std::size_t i = 1; i < positions.size() && plot.lengthTo(i) <= drawn; ++i) {
            line.lineTo(at(positions[i]));
        }
        const motion::CurveGeometry::Position end = plot.along(drawn);
        line.lineTo(at(end));

        QPainterPath area = line;
        // Drops from the line's current end to the bottom edge, never beyond the last point, so
        // the tint grows with the line.
        area.lineTo(std::min(positions.back().x, end.x), h);
        area.lineTo(positions.front().x, h);
        area.closeSubpath();
        QLinearGradient fill(0, 0, 0, h);
        fill.setColorAt(0, toQColor(colors.accent.withAlpha(0.22f)));
        fill.setColorAt(1, Qt::transparent);
        painter->fillPath(area, fill);

        QPen stroke(toQColor(colors.ink), 2);
        stroke.setCapStyle(Qt::RoundCap);
        stroke.setJoinStyle(Qt::RoundJoin);
        stroke.setMiterLimit(4);
        painter->strokePath(line, stroke);
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(toQColor(colors.ink));
    // Dots appear as the reveal passes their x, not all at the start.
    const double frontier = plot.frontier(progress);
    for (const auto& position : positions) {
        if (position.x <= frontier) {
            painter->drawEllipse(at(position), 3.0, 3.0);
        }
    }

    if (progress < kRevealDone) {
        return;
    }
    // The marker's value is fractional during a glide: on the way from index 2 to 3 it passes 2.5,
    // and the plot turns that into a position.
    const QPointF marker = at(plot.marker(marker_.value()));
    QPen dash(toQColor(colors.ink.withAlpha(0.45f)), 1);
    dash.setCapStyle(Qt::FlatCap);
    // Dash lengths count in pen widths; at width 1 they are 6 units on and 6 off.
    dash.setDashPattern({ 6, 6 });
    painter->setPen(dash);
    painter->drawLine(QPointF(marker.x(), 0), QPointF(marker.x(), h));
    painter->setPen(Qt::NoPen);
    // Largest circle first, since each covers the middle of the one before: a halo of radius 9,
    // then a panel-coloured disc of 5, of which the ink dot of 3.5 leaves a ring 1.5 wide.
    painter->setBrush(toQColor(colors.accent.withAlpha(0.25f)));
    painter->drawEllipse(marker, 9.0, 9.0);
    painter->setBrush(toQColor(colors.panel));
    painter->drawEllipse(marker, 5.0, 5.0);
    painter->setBrush(toQColor(colors.ink));
    painter->drawEllipse(marker, 3.5, 3.5);
}

} // namespace design
