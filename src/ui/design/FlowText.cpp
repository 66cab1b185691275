/*
 * Paints one line of text with a repeating gradient. Setters ignore equal values; text and font
 * changes go through relayout, which measures again and repaints, while colours, phase and flow
 * width only schedule a repaint. The gradient is rebuilt from the current values at each paint.
 */
#include "ui/design/FlowText.h"

#include "ui/design/QtColor.h"
#include "ui/motion/FlowBrush.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <vector>

namespace design {

FlowText::FlowText(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Gives the item the height of a line in the default font even before a text is set.
    relayout();
}

void FlowText::setText(const QString& text)
{
    if (text == text_) {
        return;
    }
    text_ = text;
    Q_EMIT textChanged();
    relayout();
}

void FlowText::setColors(const QList<QColor>& colors)
{
    if (colors == colors_) {
        return;
    }
    colors_ = colors;
    Q_EMIT colorsChanged();
    // Colours do not affect the text's measurements, so the implicit size stays as it is.
    update();
}

void FlowText::setPhase(qreal phase)
{
    if (phase == phase_) {
        return;
    }
    phase_ = phase;
    Q_EMIT phaseChanged();
    update();
}

void FlowText::setFlowWidth(qreal flowWidth)
{
    if (flowWidth == flowWidth_) {
        return;
    }
    flowWidth_ = flowWidth;
    Q_EMIT flowWidthChanged();
    update();
}

void FlowText::setFont(const QFont& font)
{
    if (font == font_) {
        return;
    }
    font_ = font;
    Q_EMIT fontChanged();
    relayout();
}

// Italic glyphs lean past their advance, so the width covers their ink as well.
void FlowText::relayout()
{
    const QFontMetricsF metrics(font_);
    const qreal inkRight = metrics.boundingRect(text_).right();
    // Rounding up keeps the last partial pixel: an advance of 40.2 with ink reaching 42.6 gives a
    // width of 43.
    setImplicitSize(std::ceil(std::max(metrics.horizontalAdvance(text_), inkRight)), std::ceil(metrics.height()));
    update();
}

void FlowText::paint(QPainter* painter)
{
    // Without colours nothing is drawn, though the item keeps its implicit size.
    if (colors_.isEmpty() || text_.isEmpty()) {
        return;
    }
    std::vector<motion::Color> colors;
    colors.reserve(static_cast<std::size_t>(colors_.size()));
    for (const QColor& color : colors_) {
        colors.push_back(fromQColor(color));
    }
    const motion::FlowBrush brush = motion::FlowBrush::make(colors, flowWidth_, phase_);
    QLinearGradient gradient(brush.startX, brush.startY, brush.endX, brush.endY);
    // Beyond its start and end the gradient repeats, so a text longer than one period stays
    // coloured throughout.
    gradient.setSpread(QGradient::RepeatSpread);
    const auto last = static_cast<qreal>(brush.colors.size() - 1);
    for (std::size_t i = 0; i < brush.colors.size(); ++i) {
        // Stops are spread evenly from 0 to 1: three colours sit at 0, 0.5 and 1.
        gradient.setColorAt(static_cast<qreal>(i) / last, toQColor(brush.colors[i]));
    }
    painter->setFont(font_);
    // drawText colours glyphs with the pen, so the gradient has to be the pen's brush.
    painter->setPen(QPen(QBrush(gradient), 1));
    // The point given to drawText is the baseline; moving it down by the ascent puts the line's
    // top at y 0.
    painter->drawText(QPointF(0, QFontMetricsF(font_).ascent()), text_);
}

} // namespace design
