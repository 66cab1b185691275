/*
 * Recomputes the mapped rectangle whenever something in either parent chain changes its geometry.
 * Setting an item or backdrop, or reparenting anything followed, rebuilds the connections and then
 * measures; a plain geometry change only measures.
 */
#include "ui/design/BackdropArea.h"

#include <QQuickItem>

namespace design {

BackdropArea::BackdropArea(QObject* parent)
    : QObject(parent)
{
}

void BackdropArea::setItem(QQuickItem* item)
{
    if (item != item_) {
        item_ = item;
        follow();
        Q_EMIT itemChanged();
    }
}

void BackdropArea::setBackdrop(QQuickItem* backdrop)
{
    if (backdrop != backdrop_) {
        backdrop_ = backdrop;
        follow();
        Q_EMIT backdropChanged();
    }
}

void BackdropArea::follow()
{
    // The old connections go first, or each rebuild would add duplicates and former ancestors
    // would still trigger measuring.
    for (const QMetaObject::Connection& connection : watched_) {
        disconnect(connection);
    }
    watched_.clear();
    for (QQuickItem* chain : { item_.data(), backdrop_.data() }) {
        for (QQuickItem* at = chain; at != nullptr; at = at->parentItem()) {
            for (const auto signal : { &QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                     &QQuickItem::heightChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged }) {
                // An ancestor common to both chains is connected twice; the second measure finds
                // the same rectangle and emits nothing.
                watched_.push_back(connect(at, signal, this, &BackdropArea::measure));
            }
            // A new parent brings a new chain to follow.
            watched_.push_back(connect(at, &QQuickItem::parentChanged, this, &BackdropArea::follow));
        }
    }
    measure();
}

void BackdropArea::measure()
{
    QRectF next;
    if (item_ != nullptr && backdrop_ != nullptr) {
        // Under rotation this is the bounding rectangle of the mapped corners.
        next = item_->mapRectToItem(backdrop_, QRectF(0, 0, item_->width(), item_->height()));
    }
    if (next != rect_) {
        rect_ = next;
        Q_EMIT rectChanged();
    }
}

} // namespace design
