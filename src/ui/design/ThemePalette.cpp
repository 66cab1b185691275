#include "ui/design/ThemePalette.h"

#include "ui/design/QtColor.h"

namespace design {

ThemePalette::ThemePalette()
    : palette_(defaultPalette())
{
}

ThemePalette::ThemePalette(const Palette& palette)
    : palette_(palette)
{
}

QColor ThemePalette::bg() const
{
    return toQColor(palette_.bg);
}

QColor ThemePalette::panel() const
{
    return toQColor(palette_.panel);
}

QColor ThemePalette::text() const
{
    return toQColor(palette_.text);
}

QColor ThemePalette::muted() const
{
    return toQColor(palette_.muted);
}

QColor ThemePalette::line() const
{
    return toQColor(palette_.line);
}

QColor ThemePalette::accent() const
{
    return toQColor(palette_.accent);
}

QColor ThemePalette::ink() const
{
    return toQColor(palette_.ink);
}

QColor ThemePalette::onAccent() const
{
    return toQColor(kOnAccent);
}

QColor ThemePalette::error() const
{
    return toQColor(palette_.dark ? kErrorOnDark : kErrorOnLight);
}

QString ThemePalette::toString() const
{
    return QString::fromStdString(palette_.toString());
}

} // namespace design
