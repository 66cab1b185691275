#include "ui/design/TopGlow.h"

#include "ui/motion/TopGlowGeometry.h"

#include <QPainter>
#include <QRadialGradient>

namespace design {

namespace {

void paintGlow(QPainter& painter, const motion::TopGlowGeometry::Glow& glow, const QColor& color)
{
    QColor middle = color;
    middle.setAlphaF(color.alphaF() * static_cast<float>(glow.middleAlpha));
    QColor clear = color;
    clear.setAlphaF(0);
    const QPointF centre(glow.x, glow.y);
    QRadialGradient gradient(centre, glow.radius);
    gradient.setColorAt(0, color);
    gradient.setColorAt(glow.middleStop, middle);
    gradient.setColorAt(1, clear);
    painter.save();
    painter.translate(centre);
    painter.scale(glow.stretch, 1.0);
    painter.translate(-centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, glow.radius, glow.radius);
    painter.restore();
}

} // namespace

TopGlow::TopGlow(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TopGlow::setTone(const QColor& tone)
{
    if (tone_ != tone) {
        tone_ = tone;
        Q_EMIT toneChanged();
        update();
    }
}

void TopGlow::setMode(const QColor& mode)
{
    if (mode_ != mode) {
        mode_ = mode;
        Q_EMIT modeChanged();
        update();
    }
}

void TopGlow::setTop(qreal top)
{
    if (top_ != top) {
        top_ = top;
        Q_EMIT topChanged();
        update();
    }
}

void TopGlow::paint(QPainter* painter)
{
    const motion::TopGlowGeometry geometry = motion::TopGlowGeometry::of(width(), top_, tone_.alphaF(), mode_.alphaF());
    painter->setClipRect(QRectF(0, 0, width(), height()));
    if (geometry.tone) {
        paintGlow(*painter, *geometry.tone, tone_);
    }
    if (geometry.mode) {
        paintGlow(*painter, *geometry.mode, mode_);
    }
}

} // namespace design
