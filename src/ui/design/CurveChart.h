#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/design/ThemePalette.h"
#include "ui/motion/AnimatedFloat.h"
#include "ui/motion/CurveGeometry.h"
#include "ui/motion/CurvePoint.h"

#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace design {

/// The drawn part of the record history curve: grid, line, tinted area, dots and the marker
/// of the selected point. The line draws itself in from the left whenever the number of
/// points changes (12 ms a point up to 40, plus 520 ms); the marker glides to a new
/// selection on the selection spring. Under `reduced` both are complete at once.
class CurveChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged FINAL)
    Q_PROPERTY(design::ThemePalette palette READ palette WRITE setPalette NOTIFY paletteChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(qreal revealProgress READ revealProgress NOTIFY revealProgressChanged FINAL)
    Q_PROPERTY(qreal markerPosition READ markerPosition NOTIFY markerPositionChanged FINAL)
    Q_PROPERTY(int revealMs READ revealMs NOTIFY pointsChanged FINAL)

public:
    explicit CurveChart(QQuickItem* parent = nullptr);

    [[nodiscard]] QVariantList points() const { return points_; }
    void setPoints(const QVariantList& points);
    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    [[nodiscard]] ThemePalette palette() const { return palette_; }
    void setPalette(const ThemePalette& palette);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] qreal revealProgress() const { return reveal_.value(); }
    [[nodiscard]] qreal markerPosition() const { return marker_.value(); }
    [[nodiscard]] int revealMs() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void pointsChanged();
    void selectedIndexChanged();
    void paletteChanged();
    void reducedChanged();
    void revealProgressChanged();
    void markerPositionChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void reveal();
    void moveMarker();
    void onFrame(int timeMs);
    [[nodiscard]] const motion::CurveGeometry& geometry();

    QVariantList points_;
    std::vector<motion::CurvePoint> values_;
    int selectedIndex_ = 0;
    ThemePalette palette_;
    bool reduced_ = false;
    motion::AnimatedFloat reveal_ { 1.0 };
    motion::AnimatedFloat marker_ { 0.0 };
    bool markerPlaced_ = false;
    std::optional<motion::CurveGeometry> geometry_;
    FrameDriver driver_;
};

} // namespace design
