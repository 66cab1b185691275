#include "ui/cards/page/CardPreview.h"

#include <QPainter>

namespace cards {

CardPreview::CardPreview(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void CardPreview::setImage(const QImage& image)
{
    image_ = image;
    update();
    Q_EMIT imageChanged();
}

void CardPreview::paint(QPainter* painter)
{
    if (image_.isNull()) {
        return;
    }
    const QSizeF fitted = QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(target, image_);
}

} // namespace cards
