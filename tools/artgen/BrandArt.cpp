/*
 * Paints an app icon, a word mark and a wide background purely from shapes, gradients and text,
 * then writes the first two as PNG and the last as WebP at quality 82. Each picture has its own
 * canvas and is built from back to front, so the order of the drawing calls decides what covers
 * what. The mark and the background both take their colours from kKeyModes, so a change to that
 * table alters both.
 */
#include "BrandArt.h"

#include "Canvas.h"
#include "Families.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <random>

namespace artgen {
namespace {

QImage appIcon()
{
    Canvas canvas(512, 512);
    QPainter& p = canvas.painter();
    QLinearGradient fill(QPointF(0, 0), QPointF(512, 512));
    fill.setColorAt(0, QColor(0x10, 0x23, 0x3F));
    fill.setColorAt(1, QColor(0x5B, 0x3C, 0xC4));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, 512, 512), 112, 112);

    // A record groove behind an equaliser: the app reads scores of music games.
    p.setBrush(Qt::NoBrush);
    // The radii shrink from 190 through 156 and 122 to 88 while the opacity rises from 40 to 100,
    // so the inner rings are the clearest.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 40 + 20 * i), 6));
        p.drawEllipse(QPointF(256, 256), 190 - 34.0 * i, 190 - 34.0 * i);
    }
    const std::array<double, 5> heights { 120, 210, 290, 180, 240 };
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // Five bars of width 30 at steps of 50 span 141 to 371, which centres the group on 256.
        // Half the height is subtracted so that bars of different heights share the same middle
        // line.
        const QRectF bar(141 + 50.0 * i, 256 - heights[i] / 2, 30, heights[i]);
        // The gradient follows the bar's own height, so short and tall bars alike show both
        // colours in full.
        QLinearGradient barFill(bar.topLeft(), bar.bottomLeft());
        barFill.setColorAt(0, QColor(0x7C, 0xF2, 0xFF));
        barFill.setColorAt(1, QColor(0xFF, 0x8A, 0xD8));
        p.setPen(Qt::NoPen);
        p.setBrush(barFill);
        p.drawRoundedRect(bar, 15, 15);
    }
    return canvas.finish();
}

QImage gameMark()
{
    Canvas canvas(560, 256);
    QPainter& p = canvas.painter();
    QPainterPath word;
    // Text turned into a path can take a gradient fill and an outline in one call. The point is
    // the baseline's start, not the top left corner.
    word.addText(QPointF(28, 168), textFont(148, true, true), QStringLiteral("DJMAX"));
    QLinearGradient fill(QPointF(0, 40), QPointF(0, 170));
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1, QColor(0x9F, 0xC8, 0xFF));
    p.setPen(QPen(QColor(0x10, 0x23, 0x3F), 6));
    p.setBrush(fill);
    p.drawPath(word);
    QLinearGradient bar(QPointF(40, 0), QPointF(520, 0));
    for (std::size_t i = 0; i < kKeyModes.size(); ++i) {
        // Spreads the stops from 0 to 1; four modes give 0, 1/3, 2/3 and 1. The divisor requires
        // at least two modes in the table.
        bar.setColorAt(static_cast<double>(i) / (kKeyModes.size() - 1), QColor::fromRgb(kKeyModes[i].glow));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(bar);
    p.drawRoundedRect(QRectF(40, 186, 480, 14), 7, 7);
    // Outlined like the word above, so the line reads on light and dark rooms alike.
    QPainterPath edition;
    edition.addText(QPointF(0, 0), textFont(30, true, true), QStringLiteral("RESPECT V"));
    // Measured at the origin first, then moved so that the right edge meets the end of the bar at
    // 520 and the bottom sits at 238, however wide the font makes the text.
    const QRectF bounds = edition.boundingRect();
    p.setPen(QPen(QColor(0x10, 0x23, 0x3F), 4));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(edition.translated(520 - bounds.right(), 238 - bounds.bottom()));
    return canvas.finish();
}

QImage keyArt()
{
    Canvas canvas(1600, 900);
    QPainter& p = canvas.painter();
    QLinearGradient sky(QPointF(0, 0), QPointF(1600, 900));
    sky.setColorAt(0, QColor(0x0B, 0x10, 0x2A));
    sky.setColorAt(0.55, QColor(0x24, 0x17, 0x52));
    sky.setColorAt(1, QColor(0x0A, 0x3A, 0x4F));
    p.fillRect(QRectF(0, 0, 1600, 900), sky);

    // Beams in the four key-mode colours cross the band that the B100 header crops.
    for (std::size_t i = 0; i < kKeyModes.size(); ++i) {
        QColor beam = QColor::fromRgb(kKeyModes[i].glow);
        beam.setAlphaF(0.22);
        // Without save and restore the shift and rotation would add up from beam to beam. With
        // four modes the centres are 300, 640, 980 and 1320, tilted by -28, -22, -16 and -10
        // degrees.
        p.save();
        p.translate(300.0 + 340.0 * i, 450);
        p.rotate(-28 + 6.0 * i);
        QLinearGradient fade(QPointF(0, -700), QPointF(0, 700));
        fade.setColorAt(0, Qt::transparent);
        fade.setColorAt(0.5, beam);
        fade.setColorAt(1, Qt::transparent);
        // Drawn in the beam's own rotated coordinates; the length of 1400 lets it reach across the
        // picture's height, with both ends faded out.
        p.fillRect(QRectF(-60, -700, 120, 1400), fade);
        p.restore();
    }

    p.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 9; ++ring) {
        p.setPen(QPen(QColor(255, 255, 255, 18 + 6 * ring), 3));
        p.drawEllipse(QPointF(1180, 360), 90.0 + 48 * ring, 90.0 + 48 * ring);
    }
    QRadialGradient core(QPointF(1180, 360), 260);
    core.setColorAt(0, QColor(0xFF, 0x8A, 0xD8, 150));
    core.setColorAt(1, Qt::transparent);
    // Filling the whole picture tints just the circle of radius 260, because the transparent last
    // stop continues beyond it.
    p.fillRect(QRectF(0, 0, 1600, 900), core);

    // The fixed seed repeats the same dots on each run of a build. Adding or removing a draw from
    // this generator shifts the dots that follow.
    std::mt19937 random(960170);
    std::uniform_real_distribution<double> x(0, 1600);
    std::uniform_real_distribution<double> y(0, 900);
    std::uniform_real_distribution<double> size(1.5, 5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        // Opacity climbs from 60 to 199 and starts again at 60 after 140 dots.
        p.setBrush(QColor(255, 255, 255, 60 + i % 140));
        const double r = size(random);
        p.drawEllipse(QPointF(x(random), y(random)), r, r);
    }
    return canvas.finish();
}

} // namespace

void drawBrandArt(ArtOutput& out)
{
    out.png("drawable/export_app_icon.png", appIcon());
    out.png("drawable/djmax_logo.png", gameMark());
    out.webp("drawable/card_djmax_keyart.webp", keyArt(), 82.0F);
}

} // namespace artgen
