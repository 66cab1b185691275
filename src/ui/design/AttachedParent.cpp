/*
 * Finds the next object up from an item or a popup, trying the popup, the parent item, the window
 * and the plain QObject parent in turn. The object must not be null.
 */
#include "ui/design/AttachedParent.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace design {

QObject* attachedParentOf(QObject* object)
{
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        // The popup is tested before the parent item, because the content's parent item leads into
        // the overlay and past the popup. It is matched by class name since QQuickPopup has no
        // public header.
        QObject* holder = item->parent();
        if (holder != nullptr && holder->inherits("QQuickPopup")) {
            return holder;
        }
        if (QQuickItem* parent = item->parentItem()) {
            return parent;
        }
        if (QQuickWindow* window = item->window()) {
            return window;
        }
        return holder;
    }
    if (object->inherits("QQuickPopup")) {
        // The item that declares the popup, even when the popup is placed over the whole window.
        for (QObject* holder = object->parent(); holder != nullptr; holder = holder->parent()) {
            if (qobject_cast<QQuickItem*>(holder) != nullptr || qobject_cast<QQuickWindow*>(holder) != nullptr) {
                return holder;
            }
        }
        if (auto* parent = object->property("parent").value<QQuickItem*>()) {
            return parent;
        }
    }
    return object->parent();
}

} // namespace design
