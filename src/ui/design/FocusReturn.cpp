#include "ui/design/FocusReturn.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <algorithm>

namespace design {

namespace {

/// The popups whose focus is still to come back, in the order they opened.
std::vector<FocusReturn*>& popupsUp()
{
    static std::vector<FocusReturn*> up;
    return up;
}

/// The first item of `chain` that is still in a window, shown and enabled.
QQuickItem* firstShownOf(const std::vector<QPointer<QQuickItem>>& chain)
{
    for (const QPointer<QQuickItem>& item : chain) {
        if (item && item->window() != nullptr && item->isVisible() && item->isEnabled()) {
            return item;
        }
    }
    return nullptr;
}

/// The window's content and the layer of its popups hear no key themselves.
bool hearsNoKeys(const QQuickItem& item)
{
    return item.inherits("QQuickOverlay") || (item.window() != nullptr && item.window()->contentItem() == &item);
}

} // namespace

FocusReturn::FocusReturn(QObject* parent)
    : QObject(parent)
{
}

FocusReturn::~FocusReturn()
{
    if (withdraw() || chain_.empty()) {
        return;
    }
    // The popup goes after its owner and takes the focus with it: the focus comes back once both
    // are gone.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [chain = chain_] {
            if (QQuickItem* home = firstShownOf(chain)) {
                home->forceActiveFocus(Qt::PopupFocusReason);
            }
        },
        Qt::QueuedConnection);
}

void FocusReturn::remember(QQuickItem* focused)
{
    withdraw();
    chain_.clear();
    bool inPopup = false;
    for (QQuickItem* item = focused; item != nullptr; item = item->parentItem()) {
        if (!hearsNoKeys(*item)) {
            chain_.emplace_back(item);
        }
        inPopup = inPopup || item->inherits("QQuickPopupItem");
    }
    std::vector<FocusReturn*>& up = popupsUp();
    if (inPopup && !up.empty()) {
        chain_.insert(chain_.end(), up.back()->chain_.begin(), up.back()->chain_.end());
    }
    up.push_back(this);
}

void FocusReturn::restore()
{
    const bool later = withdraw();
    Chain chain;
    chain.swap(chain_);
    if (later) {
        return;
    }
    if (QQuickItem* home = firstShownOf(chain)) {
        home->forceActiveFocus(Qt::PopupFocusReason);
    }
}

bool FocusReturn::withdraw()
{
    std::vector<FocusReturn*>& up = popupsUp();
    const auto at = std::find(up.begin(), up.end(), this);
    if (at == up.end()) {
        return false;
    }
    const bool later = std::next(at) != up.end();
    up.erase(at);
    return later;
}

} // namespace design
