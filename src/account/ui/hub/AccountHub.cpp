#include "AccountHub.h"

#include <QQmlEngine>

namespace account::ui {

AccountHub::AccountHub(QObject* parent)
    : QObject(parent)
{
}

AccountHub* AccountHub::of(QQmlEngine& engine)
{
    auto* found = engine.findChild<AccountHub*>(QString(), Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        found = new AccountHub(&engine);
    }
    return found;
}

bool AccountHub::ready() const
{
    return services_.service != nullptr && services_.binding != nullptr && services_.graphs != nullptr
        && services_.notices != nullptr && services_.scope != nullptr && services_.messages != nullptr;
}

} // namespace account::ui
