/*
 * Keeps one AccountUi per QML engine, found as its direct child and created with the engine as
 * parent.
 */
#include "account/ui/AccountUi.h"

#include <QQmlEngine>

namespace account::ui {

AccountUi::AccountUi(QObject* parent)
    : QObject(parent)
{
}

AccountUi* AccountUi::of(QQmlEngine& engine)
{
    auto* found = engine.findChild<AccountUi*>(QString(), Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        found = new AccountUi(&engine);
    }
    return found;
}

} // namespace account::ui
