#include "ModeArt.h"

#include "Canvas.h"
#include "Families.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <string>

namespace artgen {
namespace {

// Falling note lanes, one per button, so each chip shows its own key count.
void drawLanes(QPainter& p, const QRectF& area, const KeyMode& mode)
{
    const double laneWidth = area.width() / (mode.buttons + 2);
    QColor lane = QColor::fromRgb(mode.glow);
    for (int i = 0; i < mode.buttons; ++i) {
        const double x = area.left() + laneWidth * (i + 1);
        lane.setAlphaF(0.12);
        p.fillRect(QRectF(x + 3, area.top(), laneWidth - 6, area.height()), lane);
        lane.setAlphaF(0.8);
        const double noteY = area.top() + area.height() * (0.15 + 0.17 * ((i * 3 + mode.buttons) % 5));
        p.fillRect(QRectF(x + 6, noteY, laneWidth - 12, area.height() * 0.06), lane);
    }
}

QImage background(const KeyMode& mode)
{
    Canvas canvas(480, 216);
    QPainter& p = canvas.painter();
    QLinearGradient fill(QPointF(0, 0), QPointF(480, 216));
    fill.setColorAt(0, shade(QColor::fromRgb(mode.color), -0.55));
    fill.setColorAt(1, QColor::fromRgb(mode.color));
    p.fillRect(QRectF(0, 0, 480, 216), fill);
    drawLanes(p, QRectF(0, 0, 480, 216), mode);
    QRadialGradient glow(QPointF(380, 40), 220);
    QColor shine = QColor::fromRgb(mode.glow);
    shine.setAlphaF(0.45);
    glow.setColorAt(0, shine);
    glow.setColorAt(1, Qt::transparent);
    p.fillRect(QRectF(0, 0, 480, 216), glow);
    p.setPen(QPen(QColor(255, 255, 255, 60), 3));
    p.drawLine(QPointF(-20, 200), QPointF(300, -20));
    p.drawLine(QPointF(120, 236), QPointF(460, -20));
    return canvas.finish();
}

QImage title(const KeyMode& mode, bool light)
{
    Canvas canvas(640, 240);
    QPainter& p = canvas.painter();
    const QString number = QString::number(mode.buttons) + QLatin1Char('B');
    QPainterPath text;
    text.addText(QPointF(24, 190), textFont(200, true, true), number);
    QLinearGradient fill(QPointF(0, 30), QPointF(0, 200));
    if (light) {
        fill.setColorAt(0, shade(QColor::fromRgb(mode.color), -0.2));
        fill.setColorAt(1, shade(QColor::fromRgb(mode.color), -0.55));
    } else {
        fill.setColorAt(0, QColor(255, 255, 255));
        fill.setColorAt(1, QColor::fromRgb(mode.glow));
    }
    p.setPen(QPen(light ? QColor(255, 255, 255, 200) : shade(QColor::fromRgb(mode.color), -0.5), 4));
    p.setBrush(fill);
    p.drawPath(text);
    p.setPen(light ? shade(QColor::fromRgb(mode.color), -0.45) : QColor(255, 255, 255, 220));
    p.setFont(textFont(46, true, true));
    p.drawText(QRectF(330, 120, 300, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("BUTTONS"));
    return canvas.finish();
}

QImage strip()
{
    Canvas canvas(512, 128);
    QPainter& p = canvas.painter();
    for (std::size_t i = 0; i < kKeyModes.size(); ++i) {
        const QRectF chip(8 + 126.0 * i, 16, 118, 96);
        QLinearGradient fill(chip.topLeft(), chip.bottomRight());
        fill.setColorAt(0, shade(QColor::fromRgb(kKeyModes[i].color), -0.4));
        fill.setColorAt(1, QColor::fromRgb(kKeyModes[i].color));
        p.setPen(QPen(QColor(255, 255, 255, 200), 2));
        p.setBrush(fill);
        p.drawRoundedRect(chip, 10, 10);
        p.setPen(QColor(255, 255, 255));
        p.setFont(textFont(40, true, true));
        p.drawText(chip, Qt::AlignCenter, QString::number(kKeyModes[i].buttons) + QLatin1Char('B'));
    }
    return canvas.finish();
}

} // namespace

void drawModeArt(ArtOutput& out)
{
    for (const KeyMode& mode : kKeyModes) {
        const std::string stem = std::to_string(mode.buttons) + "b";
        out.png("drawable/mode_bg_" + stem + ".png", background(mode));
        out.png("drawable/mode_title_" + stem + ".png", title(mode, false));
        out.png("drawable/mode_title_" + stem + "_light.png", title(mode, true));
    }
    out.png("drawable/button_modes.png", strip());
}

} // namespace artgen
