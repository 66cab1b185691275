#include "djmax/ui/steam/SteamChartItem.h"

#include <QLinearGradient>
#include <QPainter>

namespace djmax::ui {

SteamChartItem::SteamChartItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SteamChartItem::setModel(SteamHistoryChartModel* model)
{
    if (model_ == model) {
        return;
    }
    if (model_ != nullptr) {
        disconnect(model_, nullptr, this, nullptr);
    }
    model_ = model;
    if (model_ != nullptr) {
        connect(model_, &SteamHistoryChartModel::historyChanged, this, &SteamChartItem::rebuild);
        connect(model_, &SteamHistoryChartModel::selectionChanged, this, &SteamChartItem::marksChanged);
    }
    Q_EMIT modelChanged();
    rebuild();
}

void SteamChartItem::setInk(const QColor& ink)
{
    if (ink_ == ink) {
        return;
    }
    ink_ = ink;
    Q_EMIT inkChanged();
    update();
}

void SteamChartItem::setStrokeWidth(qreal width)
{
    if (qFuzzyCompare(strokeWidth_, width)) {
        return;
    }
    strokeWidth_ = width;
    Q_EMIT inkChanged();
    update();
}

void SteamChartItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        rebuild();
    }
}

QPointF SteamChartItem::position(const SteamPricePoint& point) const
{
    if (model_ == nullptr) {
        return {};
    }
    const auto w = static_cast<float>(width());
    const auto h = static_cast<float>(height());
    return { chartX(model_->window(), w, point.at), chartY(point.amount, axisTop_, h) };
}

QPointF SteamChartItem::selectionPoint() const
{
    if (model_ == nullptr || model_->selected() < 0) {
        return {};
    }
    return position(model_->window().points[static_cast<std::size_t>(model_->selected())]);
}

QPointF SteamChartItem::firstPoint() const
{
    if (model_ == nullptr || model_->window().points.empty()) {
        return {};
    }
    return position(model_->window().points.front());
}

void SteamChartItem::setProgress(qreal progress)
{
    if (qFuzzyCompare(progress_, progress)) {
        return;
    }
    progress_ = progress;
    Q_EMIT revealChanged();
}

qreal SteamChartItem::revealWidth() const
{
    return chartRevealEdge(
        static_cast<float>(progress_), path_, static_cast<float>(strokeWidth_), static_cast<float>(width()));
}

void SteamChartItem::rebuild()
{
    path_ = {};
    line_ = {};
    area_ = {};
    if (model_ != nullptr && !model_->window().points.empty()) {
        const auto& points = model_->window().points;
        const auto w = static_cast<float>(width());
        const auto h = static_cast<float>(height());
        axisTop_ = chartAxisTop(points);
        path_ = chartPath(points, model_->window(), w, h);
        line_.reserve(static_cast<int>(path_.line.size()));
        line_.moveTo(path_.line.front().x, path_.line.front().y);
        for (std::size_t i = 1; i < path_.line.size(); ++i) {
            line_.lineTo(path_.line[i].x, path_.line[i].y);
        }
        area_ = line_;
        area_.lineTo(path_.xLast, h);
        area_.lineTo(path_.xFirst, h);
        area_.closeSubpath();
    }
    Q_EMIT marksChanged();
    Q_EMIT revealChanged();
    update();
}

void SteamChartItem::paint(QPainter* painter)
{
    if (line_.isEmpty()) {
        return;
    }
    QLinearGradient fill(0, 0, 0, height());
    QColor top = ink_;
    top.setAlphaF(0.22F);
    QColor bottom = ink_;
    bottom.setAlphaF(0.02F);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(area_, fill);
    QPen pen(ink_, strokeWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter->strokePath(line_, pen);
}

} // namespace djmax::ui
