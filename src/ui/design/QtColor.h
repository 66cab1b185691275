#pragma once

#include "ui/motion/Color.h"

#include <QColor>

namespace design {

[[nodiscard]] inline QColor toQColor(motion::Color color)
{
    return QColor::fromRgba(color.argb);
}

/// Rounds to 8 bits a channel, as the packed colours of the palette are.
[[nodiscard]] inline motion::Color fromQColor(const QColor& color)
{
    return motion::Color { color.rgba() };
}

} // namespace design
