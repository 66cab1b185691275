/*
 * Picks a bold pixel size at which a text fits the available width. A changed input emits
 * inputsChanged and then refits, so handlers of that signal still read the previous font size;
 * fontSizeChanged follows only if the size differs.
 */
#include "ui/design/StatValueFit.h"

#include "ui/design/FitFontSize.h"

#include <QFont>
#include <QFontMetricsF>

namespace design {

StatValueFit::StatValueFit(QObject* parent)
    : QObject(parent)
{
}

void StatValueFit::setText(const QString& text)
{
    if (text != text_) {
        text_ = text;
        Q_EMIT inputsChanged();
        refit();
    }
}

void StatValueFit::setFamily(const QString& family)
{
    if (family != family_) {
        family_ = family;
        Q_EMIT inputsChanged();
        refit();
    }
}

void StatValueFit::setAvailableWidth(qreal width)
{
    if (width != availableWidth_) {
        availableWidth_ = width;
        Q_EMIT inputsChanged();
        refit();
    }
}

void StatValueFit::refit()
{
    QFont font(family_);
    font.setWeight(QFont::Bold);
    // The test resizes the one captured font for each candidate and measures the text on a single
    // line.
    const int size = fitFontSize(kLargestSp, kSmallestSp, [&](int candidate) {
        font.setPixelSize(candidate);
        return QFontMetricsF(font).horizontalAdvance(text_) <= availableWidth_;
    });
    if (size != fontSize_) {
        fontSize_ = size;
        Q_EMIT fontSizeChanged();
    }
}

} // namespace design
