#include "ui/cards/CardImage.h"

#include "ui/cards/CardTextMeasurer.h"
#include "ui/export/ImageAllocation.h"

#include <QPainter>

namespace cards {

QImage renderCardImage(CardLayout layout, QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image = ::ui::newImage(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    CardTextMeasurer::useCardUnits(image);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double scale = static_cast<double>(size.width()) / cardLayoutWidth(layout);
    painter.save();
    painter.scale(scale, scale);
    draw(painter);
    painter.restore();
    painter.end();
    return image;
}

} // namespace cards
