#include "StarArt.h"

#include "Canvas.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace artgen {
namespace {

QPainterPath starPath(QPointF centre, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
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

QImage star(QRgb light, QRgb deep, bool lit)
{
    Canvas canvas(48, 60);
    QPainter& p = canvas.painter();
    const QPainterPath path = starPath(QPointF(24, 32), 23, 10);
    if (!lit) {
        p.setPen(QPen(QColor(255, 255, 255, 120), 2.5));
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(path);
        return canvas.finish();
    }
    QLinearGradient fill(QPointF(24, 8), QPointF(24, 56));
    fill.setColorAt(0, QColor::fromRgb(light));
    fill.setColorAt(1, QColor::fromRgb(deep));
    p.setPen(QPen(QColor(255, 255, 255, 230), 2));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPath(starPath(QPointF(20, 27), 8, 3.5));
    return canvas.finish();
}

} // namespace

void drawStars(ArtOutput& out)
{
    // Three steps for levels 1-5, 6-10 and 11-15: warm for NM-HD-MX, violet for SC.
    const std::array<std::array<QRgb, 2>, 3> normal { { { 0xFFFFE27A, 0xFFF2B322 }, { 0xFFFFC078, 0xFFF07A22 },
        { 0xFFFF8A8A, 0xFFE0303F } } };
    const std::array<std::array<QRgb, 2>, 3> special { { { 0xFFE3C8FF, 0xFFA86BFF }, { 0xFFD39CFF, 0xFF8A3BEA },
        { 0xFFFF9CE6, 0xFFC21FA8 } } };
    out.png("drawable/star_nm_0.png", star(0, 0, false));
    out.png("drawable/star_sc_0.png", star(0, 0, false));
    for (std::size_t step = 0; step < 3; ++step) {
        const std::string suffix = std::to_string(step + 1) + ".png";
        out.png("drawable/star_nm_" + suffix, star(normal[step][0], normal[step][1], true));
        out.png("drawable/star_sc_" + suffix, star(special[step][0], special[step][1], true));
    }
}

} // namespace artgen
