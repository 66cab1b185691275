#pragma once

#include "ui/design/ThemePalette.h"

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The player radar's drawing: grid, frame, floor, spokes, the data polygon in its radial gradient
/// with the inner highlights, its outline and the vertex dots, for the current (animated) display
/// values. Its height follows the geometry of its width; QML places the labels.
class PlayerRadarCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Display values 0 to 150, one per axis, in axis order.
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged FINAL)
    /// The vertex colours, one per axis.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged FINAL)
    Q_PROPERTY(design::ThemePalette palette READ palette WRITE setPalette NOTIFY paletteChanged FINAL)
    Q_PROPERTY(qreal chartHeight READ chartHeight NOTIFY geometryChangedForQml FINAL)
    Q_PROPERTY(qreal labelDistance READ labelDistance NOTIFY geometryChangedForQml FINAL)

public:
    explicit PlayerRadarCanvas(QQuickItem* parent = nullptr);

    [[nodiscard]] QVariantList values() const { return values_; }
    void setValues(const QVariantList& values);
    [[nodiscard]] QVariantList colors() const { return colors_; }
    void setColors(const QVariantList& colors);
    [[nodiscard]] design::ThemePalette palette() const { return palette_; }
    void setPalette(const design::ThemePalette& palette);
    [[nodiscard]] qreal chartHeight() const;
    [[nodiscard]] qreal labelDistance() const;

    /// The top-left corner of axis `index`'s label box, snapped to the window's pixels.
    Q_INVOKABLE [[nodiscard]] QPointF labelPosition(int index, int count) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void valuesChanged();
    void colorsChanged();
    void paletteChanged();
    void geometryChangedForQml();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QVariantList values_;
    QVariantList colors_;
    design::ThemePalette palette_;
};

} // namespace djmax::ui
