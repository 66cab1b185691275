#include "ui/design/AttachedParent.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace design {

QObject* attachedParentOf(QObject* object)
{
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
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
        if (auto* parent = object->property("parent").value<QQuickItem*>()) {
            return parent;
        }
    }
    return object->parent();
}

} // namespace design
