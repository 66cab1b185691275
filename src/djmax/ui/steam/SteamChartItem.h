#pragma once

#include "djmax/ui/steam/SteamChartGeometry.h"
#include "djmax/ui/steam/SteamHistoryChartModel.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The price curve of a chart: the step line and the soft area under it. The paths are built once
/// per history and size and painted into the item's texture, so the entrance (a clip around the
/// item) and scrubbing (marks drawn above it) never repaint them.
class SteamChartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::SteamHistoryChartModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY inkChanged FINAL)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY inkChanged FINAL)
    /// The entrance, 0 to 1, and how wide the curve is revealed at it.
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY revealChanged FINAL)
    Q_PROPERTY(qreal revealWidth READ revealWidth NOTIFY revealChanged FINAL)
    /// Where the selected point sits; meaningful while the model has a selection.
    Q_PROPERTY(QPointF selectionPoint READ selectionPoint NOTIFY marksChanged FINAL)
    /// Where the only point of a one-point window sits.
    Q_PROPERTY(QPointF firstPoint READ firstPoint NOTIFY marksChanged FINAL)

public:
    explicit SteamChartItem(QQuickItem* parent = nullptr);

    [[nodiscard]] SteamHistoryChartModel* model() const { return model_; }
    void setModel(SteamHistoryChartModel* model);
    [[nodiscard]] QColor ink() const { return ink_; }
    void setInk(const QColor& ink);
    [[nodiscard]] qreal strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(qreal width);
    [[nodiscard]] QPointF selectionPoint() const;
    [[nodiscard]] QPointF firstPoint() const;

    [[nodiscard]] qreal progress() const { return progress_; }
    void setProgress(qreal progress);
    /// The right edge of what the entrance has revealed.
    [[nodiscard]] qreal revealWidth() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void modelChanged();
    void inkChanged();
    void marksChanged();
    void revealChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void rebuild();
    [[nodiscard]] QPointF position(const SteamPricePoint& point) const;

    QPointer<SteamHistoryChartModel> model_;
    QColor ink_ = QColor(0xd8, 0xdf, 0xec);
    qreal strokeWidth_ = 2;
    qreal progress_ = 1;
    ChartPath path_;
    QPainterPath line_;
    QPainterPath area_;
    float axisTop_ = 112;
};

} // namespace djmax::ui
