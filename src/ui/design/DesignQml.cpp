/*
 * Bridges QML to the theme and date functions. Each method converts its Qt arguments, calls the
 * plain C++ function and converts the result back; the object holds no state of its own, so calls
 * may come in any order.
 */
#include "ui/design/DesignQml.h"

#include "ui/design/DateTimeText.h"
#include "ui/design/QtColor.h"
#include "ui/motion/Contrast.h"
#include "ui/motion/HexColor.h"
#include "ui/motion/Oklab.h"

namespace design {

DesignQml::DesignQml(QObject* parent)
    : QObject(parent)
{
}

ThemePalette DesignQml::paletteFor(bool dark, const QString& accent, const QString& customAccent) const
{
    // The namespace is spelled out because the member of the same name hides the free function;
    // unqualified, the call would look only at this class. The date methods below do the same.
    return ThemePalette(design::paletteFor(dark, accent.toStdString(), customAccent.toStdString()));
}

ThemePalette DesignQml::defaultPalette() const
{
    return ThemePalette();
}

QColor DesignQml::parseHexColor(const QString& text) const
{
    const auto color = motion::tryParseHexColor(text.toStdString());
    // An empty result becomes a default-constructed QColor, whose isValid() is false, so callers
    // can tell it from black.
    return color ? toQColor(*color) : QColor();
}

QColor DesignQml::ensureContrast(const QColor& color, const QColor& against, bool lighten) const
{
    return toQColor(motion::ensureContrast(fromQColor(color), fromQColor(against), lighten));
}

QColor DesignQml::lerpColor(const QColor& from, const QColor& to, qreal fraction) const
{
    // Colours are mixed in float, so the qreal fraction from QML is narrowed here.
    return toQColor(motion::lerpColor(fromQColor(from), fromQColor(to), static_cast<float>(fraction)));
}

QColor DesignQml::withAlpha(const QColor& color, qreal alpha) const
{
    return toQColor(fromQColor(color).withAlpha(static_cast<float>(alpha)));
}

QString DesignQml::formatDateTime(qint64 epochMillis) const
{
    return QString::fromStdString(design::formatDateTime(epochMillis));
}

QString DesignQml::formatMonthDayTime(qint64 epochMillis) const
{
    return QString::fromStdString(design::formatMonthDayTime(epochMillis));
}

QString DesignQml::formatMonthDay(qint64 epochMillis) const
{
    return QString::fromStdString(design::formatMonthDay(epochMillis));
}

} // namespace design
