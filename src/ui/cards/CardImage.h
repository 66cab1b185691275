#pragma once

#include "ui/cards/CardLayout.h"

#include <QImage>
#include <QSize>

#include <functional>

class QPainter;

namespace cards {

/// A new premultiplied ARGB image of `size` pixels on which `draw` paints in card units: the painter
/// is scaled by the pixel width over the layout's design width. Throws std::bad_alloc when the image
/// cannot be allocated.
[[nodiscard]] QImage renderCardImage(CardLayout layout, QSize size, const std::function<void(QPainter&)>& draw);

} // namespace cards
