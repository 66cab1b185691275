#pragma once

#include "djmax/ui/design/Color.h"

#include <QColor>

namespace djmax::ui {

[[nodiscard]] inline QColor toQColor(Color color)
{
    return QColor::fromRgba(color.argb);
}

/// Rounds to 8 bits a channel, as the packed colours of the palette are.
[[nodiscard]] inline Color fromQColor(const QColor& color)
{
    return Color{color.rgba()};
}

} // namespace djmax::ui
