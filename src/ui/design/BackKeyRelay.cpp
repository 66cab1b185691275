#include "ui/design/BackKeyRelay.h"

#include "ui/design/BackInput.h"

#include <QKeyEvent>

namespace design {

BackKeyRelay::BackKeyRelay(QQuickItem* parent)
    : QQuickItem(parent)
{
}

bool BackKeyRelay::event(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride) {
        return QQuickItem::event(event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (BackInput::isBackKey(*key) && !key->isAutoRepeat()) {
        for (QQuickItem* at = parentItem(); at != nullptr; at = at->parentItem()) {
            if (auto* input = qobject_cast<BackInput*>(at)) {
                // Taken here, the key goes on as a press to the item with the keyboard.
                const bool taken = input->back();
                key->setAccepted(taken);
                return taken;
            }
        }
    }
    return QQuickItem::event(event);
}

} // namespace design
