/*
 * Turns a style into a QFont and a text into positioned lines. Measurements go through a one-pixel
 * reference image set to 72 dpi, which makes a font's point size equal to its size in card units.
 * An image drawn with these fonts needs the same density from useCardUnits, or its glyphs come out
 * at a different size than was measured. The layout carries the font it was measured with, so
 * drawing doesn't have to resolve the style again.
 */
#include "ui/cards/CardTextMeasurer.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace cards {

namespace {

// 72 dots per inch: a point of a font is then exactly one card unit.
constexpr int kDotsPerMeter = 2835;

// The line must already have its width and position, because the values read here depend on both.
// The text comes separately since it may be elided, unlike what the line holds. A top of 20 with
// an ascent of 11 gives a baseline of 31.
CardTextLine lineOf(const QTextLine& line, const QString& text)
{
    CardTextLine out;
    out.text = text;
    out.x = 0;
    out.width = line.naturalTextWidth();
    out.top = line.y();
    out.height = line.height();
    out.baseline = line.y() + line.ascent();
    return out;
}

} // namespace

CardTextMeasurer::CardTextMeasurer(CardFonts fonts)
    : fonts_(std::move(fonts))
    , reference_(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    useCardUnits(reference_);
}

void CardTextMeasurer::useCardUnits(QImage& image)
{
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
}

QFont CardTextMeasurer::font(const CardTextStyle& style) const
{
    QFont font(style.boldFace ? fonts_.bold : fonts_.regular);
    // QFont refuses point sizes of zero or less, so such a size is raised to 0.01.
    font.setPointSizeF(std::max(0.01f, style.size));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(style.weight, 1, 1000)));
    font.setItalic(style.italic);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    // Unhinted outlines scale exactly, so a card looks the same at every pixel size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

double CardTextMeasurer::naturalWidth(const QString& text, const CardTextStyle& style) const
{
    return QFontMetricsF(font(style), &reference_).horizontalAdvance(text);
}

CardTextLayout CardTextMeasurer::layout(
    const QString& text, const CardTextStyle& style, int maxLines, double maxWidth) const
{
    CardTextLayout result;
    result.font = font(style);
    // 200.5 becomes 201, while 0.3 rounds to 0 and is raised to 1.
    const double limit = std::max(1.0, std::floor(maxWidth + 0.5));
    const QFontMetricsF metrics(result.font, &reference_);
    QTextOption option;
    option.setWrapMode(maxLines > 1 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);

    if (maxLines <= 1) {
        const QString shown
            = metrics.horizontalAdvance(text) > limit ? metrics.elidedText(text, Qt::ElideRight, limit) : text;
        QTextLayout single(shown, result.font, &reference_);
        single.setTextOption(option);
        single.beginLayout();
        QTextLine line = single.createLine();
        if (line.isValid()) {
            // Eliding has already applied the limit, so the line is made far wider than it and the
            // natural width covers the whole shown text.
            line.setLineWidth(1e6);
            line.setPosition(QPointF(0, 0));
            result.lines.push_back(lineOf(line, shown));
        }
        single.endLayout();
    } else {
        QTextLayout wrapped(text, result.font, &reference_);
        wrapped.setTextOption(option);
        wrapped.beginLayout();
        double y = 0;
        for (int i = 0; i < maxLines; ++i) {
            QTextLine line = wrapped.createLine();
            if (!line.isValid()) {
                break;
            }
            // The width decides how much text this line takes, so it is set before the height is
            // read and before the next line is created.
            line.setLineWidth(limit);
            line.setPosition(QPointF(0, y));
            y += line.height();
            const bool last = i == maxLines - 1;
            const bool more = line.textStart() + line.textLength() < text.size();
            // When text remains after the last allowed line, -1 takes everything up to the end, so
            // eliding sees the overflow. If that line covers characters 12 to 21 of 40, characters
            // 12 to 39 are elided, not a piece that already fits.
            QString lineText = text.mid(line.textStart(), last && more ? -1 : line.textLength());
            if (last && more) {
                lineText = metrics.elidedText(lineText, Qt::ElideRight, limit);
            }
            CardTextLine out = lineOf(line, lineText);
            // The line still describes the text before eliding, so the width is measured again
            // from the final text.
            out.width = std::min(limit, metrics.horizontalAdvance(lineText));
            result.lines.push_back(std::move(out));
        }
        wrapped.endLayout();
    }
    double widest = 0;
    for (const CardTextLine& line : result.lines) {
        widest = std::max(widest, line.width);
    }
    // Rounding up keeps the text inside its box: 80.2 becomes 81. The limit is whole, so the
    // result can't exceed it.
    result.width = std::ceil(std::min(widest, limit));
    if (!result.lines.empty()) {
        result.firstBaseline = result.lines.front().baseline;
        result.lastBaseline = result.lines.back().baseline;
        result.height = std::ceil(result.lines.back().top + result.lines.back().height);
    }
    return result;
}

} // namespace cards
