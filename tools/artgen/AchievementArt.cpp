/*
 * Paints two achievements, each as a wide banner and as a square emblem picture, and hands them to
 * the output as PNG files. Both pictures go through one emblem routine, which derives its measures
 * from the box it is given. Colours, texts and the emblem's place in the banner come from one
 * constant record per achievement.
 */
#include "AchievementArt.h"

#include "Canvas.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>

namespace artgen {
namespace {

struct Achievement {
    const char* stem;
    const char* initials;
    const char* label;
    QRgb light;
    QRgb deep;
    QRectF chipCut;
};

// The chip rectangles are fixed by the filter chips that cut them out of the banners.
const Achievement kMaxCombo { "mc", "MC", "MAX COMBO", 0xFF36B9FF, 0xFF006CA5, QRectF(478, 79, 64, 65) };
const Achievement kPerfectPlay { "pp", "PP", "PERFECT PLAY", 0xFFFF5282, 0xFFB52656, QRectF(473, 72, 77, 78) };

// Works in the largest square centred in the box, so the disc stays round in a box that is not
// square. The 64 by 65 cut gives side 64 and a disc whose top lies at 79.5.
void drawEmblem(QPainter& p, const QRectF& box, const Achievement& kind)
{
    const double side = std::min(box.width(), box.height());
    const QRectF disc(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // The gradient starts at the top and runs once round. Equal colours at 0 and 1 hide the seam
    // there, and the white stop falls at the bottom.
    QConicalGradient ring(disc.center(), 90);
    ring.setColorAt(0, QColor::fromRgb(kind.light));
    ring.setColorAt(0.5, QColor(255, 255, 255));
    ring.setColorAt(1, QColor::fromRgb(kind.light));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(disc);

    // The inset leaves the ring visible around the face, 19.2 pixels wide at side 240.
    const QRectF face = disc.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08);
    QRadialGradient fill(face.center() - QPointF(side * 0.12, side * 0.15), side * 0.6);
    fill.setColorAt(0, shade(QColor::fromRgb(kind.light), 0.3));
    fill.setColorAt(1, QColor::fromRgb(kind.deep));
    p.setBrush(fill);
    p.drawEllipse(face);

    p.setPen(QColor(255, 255, 255));
    // The detail picture has side 240 and room for initials and label. The banner emblems have
    // sides 64 and 77, so they take the branch with larger, centred initials alone.
    if (side >= 128) {
        drawFittedText(p, QRectF(face.left(), face.top() + side * 0.2, face.width(), side * 0.36),
            QString::fromLatin1(kind.initials), textFont(static_cast<int>(side * 0.34)));
        drawFittedText(p,
            QRectF(face.left() + side * 0.12, face.top() + side * 0.54, face.width() - side * 0.24, side * 0.14),
            QString::fromLatin1(kind.label), textFont(static_cast<int>(side * 0.09)));
    } else {
        drawFittedText(p, face, QString::fromLatin1(kind.initials), textFont(static_cast<int>(side * 0.42)));
    }
}

QImage banner(const Achievement& kind)
{
    Canvas canvas(1024, 224);
    QPainter& p = canvas.painter();
    QLinearGradient band(QPointF(0, 0), QPointF(1024, 0));
    QColor edge = QColor::fromRgb(kind.deep);
    edge.setAlphaF(0.0);
    QColor middle = QColor::fromRgb(kind.deep);
    middle.setAlphaF(0.55);
    band.setColorAt(0, edge);
    band.setColorAt(0.5, middle);
    band.setColorAt(1, edge);
    p.fillRect(QRectF(0, 56, 1024, 112), band);
    p.setPen(QColor(255, 255, 255, 235));
    p.setFont(textFont(44, true, true));
    const QRectF cut = kind.chipCut;
    // The text box ends 24 pixels left of the emblem: with the cut at 478 it runs from 40 to 454.
    // Right alignment keeps that gap for both labels.
    p.drawText(
        QRectF(40, 56, cut.left() - 64, 112), Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(kind.label));
    drawEmblem(p, cut, kind);
    return canvas.finish();
}

QImage detail(const Achievement& kind)
{
    Canvas canvas(256, 256);
    // A margin of 8 pixels remains on all four sides, since 8 + 240 + 8 = 256.
    drawEmblem(canvas.painter(), QRectF(8, 8, 240, 240), kind);
    return canvas.finish();
}

} // namespace

void drawAchievements(ArtOutput& out)
{
    for (const Achievement* kind : { &kMaxCombo, &kPerfectPlay }) {
        out.png(std::string("drawable/achievement_") + kind->stem + ".png", banner(*kind));
        out.png(std::string("drawable/detail_achievement_") + kind->stem + ".png", detail(*kind));
    }
}

} // namespace artgen
