#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/design/ThemePalette.h"
#include "ui/motion/InfiniteRepeatable.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace design {

/// What a loading placeholder paints: a fill of the palette's line colour and, unless motion
/// is reduced, a soft diagonal band of white sweeping from left to right every 1.3 s. The
/// band is a three-stop gradient (transparent, highlight, transparent) from `bandStart` to
/// `bandEnd`, padded beyond both ends.
class ShimmerPaint : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(design::ThemePalette palette READ palette WRITE setPalette NOTIFY paletteChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged FINAL)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY sizeChanged FINAL)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY sizeChanged FINAL)
    Q_PROPERTY(QColor base READ base NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor highlight READ highlight NOTIFY paletteChanged FINAL)
    Q_PROPERTY(bool sweeping READ sweeping NOTIFY reducedChanged FINAL)
    Q_PROPERTY(qreal phase READ phase NOTIFY bandChanged FINAL)
    Q_PROPERTY(QPointF bandStart READ bandStart NOTIFY bandChanged FINAL)
    Q_PROPERTY(QPointF bandEnd READ bandEnd NOTIFY bandChanged FINAL)

public:
    explicit ShimmerPaint(QObject* parent = nullptr);

    [[nodiscard]] ThemePalette palette() const { return palette_; }
    void setPalette(const ThemePalette& palette);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    /// Lets a hidden placeholder stop its clock.
    [[nodiscard]] bool running() const { return running_; }
    void setRunning(bool running);
    [[nodiscard]] qreal width() const { return width_; }
    void setWidth(qreal width);
    [[nodiscard]] qreal height() const { return height_; }
    void setHeight(qreal height);

    [[nodiscard]] QColor base() const;
    [[nodiscard]] QColor highlight() const;
    [[nodiscard]] bool sweeping() const { return !reduced_; }
    /// From −1 to 2 over one sweep.
    [[nodiscard]] qreal phase() const { return phase_; }
    [[nodiscard]] QPointF bandStart() const;
    [[nodiscard]] QPointF bandEnd() const;

Q_SIGNALS:
    void paletteChanged();
    void reducedChanged();
    void runningChanged();
    void sizeChanged();
    void bandChanged();

private:
    void restart();
    void setPhase(qreal phase);

    ThemePalette palette_;
    bool reduced_ = false;
    bool running_ = true;
    qreal width_ = 0;
    qreal height_ = 0;
    qreal phase_ = -1;
    motion::InfiniteRepeatable sweep_;
    FrameDriver driver_;
};

} // namespace design
