#include "OsuArt.h"

#include "Canvas.h"

#include <QPainterPath>

#include <array>
#include <string>

namespace artgen {
namespace {

const QColor kInk(255, 255, 255);

// Cut-outs punch through the shape so the tint leaves them see-through.
void punch(QPainter& p, const QPainterPath& path)
{
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(path, Qt::black);
    p.restore();
}

QImage logo()
{
    Canvas canvas(256, 256);
    QPainter& p = canvas.painter();
    p.setPen(QPen(kInk, 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(128, 128), 120, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(128, 128), 104, 104);
    QPainterPath word;
    const QFont font = textFont(78);
    word.addText(QPointF(0, 0), font, QStringLiteral("osu!"));
    const QRectF bounds = word.boundingRect();
    punch(p, word.translated(128 - bounds.center().x(), 128 - bounds.center().y()));
    return canvas.finish();
}

QImage rulesetOsu()
{
    Canvas canvas(128, 128);
    QPainter& p = canvas.painter();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 6));
    p.drawEllipse(QPointF(64, 64), 58, 58);
    p.setPen(QPen(kInk, 10));
    p.drawEllipse(QPointF(64, 64), 34, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(64, 64), 12, 12);
    return canvas.finish();
}

QImage rulesetTaiko()
{
    Canvas canvas(128, 128);
    QPainter& p = canvas.painter();
    p.setPen(QPen(kInk, 8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(64, 64), 56, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    QPainterPath left;
    left.moveTo(64, 28);
    left.arcTo(QRectF(28, 28, 72, 72), 90, 180);
    left.closeSubpath();
    p.drawPath(left);
    p.setPen(QPen(kInk, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(64, 64), 36, 36);
    return canvas.finish();
}

QImage rulesetCatch()
{
    Canvas canvas(128, 128);
    QPainter& p = canvas.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(64, 54), 30, 30);
    QPainterPath leaf;
    leaf.moveTo(64, 26);
    leaf.cubicTo(70, 8, 90, 6, 96, 12);
    leaf.cubicTo(88, 24, 76, 28, 64, 26);
    p.drawPath(leaf);
    QPainterPath plate;
    plate.moveTo(16, 100);
    plate.lineTo(112, 100);
    plate.lineTo(100, 114);
    plate.lineTo(28, 114);
    plate.closeSubpath();
    p.drawPath(plate);
    return canvas.finish();
}

QImage rulesetMania()
{
    Canvas canvas(128, 128);
    QPainter& p = canvas.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const std::array<double, 4> notes { 70, 30, 86, 50 };
    for (std::size_t lane = 0; lane < notes.size(); ++lane) {
        const double x = 14 + 26.0 * lane;
        p.drawRoundedRect(QRectF(x, 10, 22, 108), 4, 4);
        punch(p, [&] {
            QPainterPath gap;
            gap.addRect(QRectF(x + 4, 14, 14, notes[lane] - 8));
            gap.addRect(QRectF(x + 4, 14 + notes[lane] + 10, 14, 100 - notes[lane] - 14));
            return gap;
        }());
    }
    return canvas.finish();
}

QImage mod(const QString& acronym)
{
    Canvas canvas(128, 96);
    QPainter& p = canvas.painter();
    QPainterPath shape;
    shape.moveTo(24, 6);
    shape.lineTo(104, 6);
    shape.lineTo(124, 48);
    shape.lineTo(104, 90);
    shape.lineTo(24, 90);
    shape.lineTo(4, 48);
    shape.closeSubpath();
    p.fillPath(shape, kInk);
    QPainterPath letters;
    letters.addText(QPointF(0, 0), textFont(52), acronym);
    const QRectF bounds = letters.boundingRect();
    const double scale = std::min(1.0, 84.0 / bounds.width());
    QTransform fit;
    fit.translate(64, 48);
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    punch(p, fit.map(letters));
    return canvas.finish();
}

} // namespace

void drawOsuArt(ArtOutput& out)
{
    out.png("osu/drawable/osu_logo.png", logo());
    out.png("osu/drawable/osu_mode_osu.png", rulesetOsu());
    out.png("osu/drawable/osu_mode_taiko.png", rulesetTaiko());
    out.png("osu/drawable/osu_mode_catch.png", rulesetCatch());
    out.png("osu/drawable/osu_mode_mania.png", rulesetMania());
    const std::array<const char*, 25> acronyms { "AC", "AP", "AT", "CL", "DA", "DC", "DT", "EZ", "FI", "FL", "HD", "HR",
        "HT", "MR", "NC", "NF", "PF", "RD", "RX", "SD", "SO", "TP", "V2", "WD", "WU" };
    for (const char* acronym : acronyms) {
        std::string stem(acronym);
        for (char& c : stem) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        out.png("osu/drawable/osu_mod_" + stem + ".png", mod(QString::fromLatin1(acronym)));
    }
}

} // namespace artgen
