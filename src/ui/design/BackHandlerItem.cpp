/*
 * Keeps a handler registered with the nearest BackInput above it and answers whether it takes back
 * now. attach() does the registering, on completion and after each later change of parent. Either
 * side may go first: the destructor unregisters, while a dying BackInput calls forgetInput().
 */
#include "ui/design/BackHandlerItem.h"

#include "ui/design/BackInput.h"
#include "ui/design/RoomBack.h"

namespace design {

namespace {

// Counted up before use, so the first handler gets 1 and a later one always ranks higher.
std::uint64_t handlersMade = 0;

} // namespace

BackHandlerItem::BackHandlerItem(QQuickItem* parent)
    : QQuickItem(parent)
    , creation_(++handlersMade)
{
}

BackHandlerItem::~BackHandlerItem()
{
    if (input_) {
        input_->unregisterHandler(this);
    }
}

bool BackHandlerItem::takesBack() const
{
    // The attached value is made with the handler (componentComplete), so a const read finds it.
    return isEnabled() && allowed_ && (hosts_ == nullptr || hosts_->allowed());
}

void BackHandlerItem::forgetInput()
{
    input_ = nullptr;
}

void BackHandlerItem::setAllowed(bool allowed)
{
    if (allowed_ != allowed) {
        allowed_ = allowed;
        Q_EMIT allowedChanged();
    }
}

void BackHandlerItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Parent changes during building are left to componentComplete(), which attaches once.
    if (change == ItemParentHasChanged && isComponentComplete()) {
        attach();
    }
}

void BackHandlerItem::componentComplete()
{
    QQuickItem::componentComplete();
    hosts_ = RoomBack::of(this);
    attach();
}

void BackHandlerItem::attach()
{
    BackInput* found = nullptr;
    for (QQuickItem* item = parentItem(); item != nullptr && found == nullptr; item = item->parentItem()) {
        found = qobject_cast<BackInput*>(item);
    }
    // A move within the same BackInput keeps the registration as it is.
    if (found == input_) {
        return;
    }
    if (input_) {
        input_->unregisterHandler(this);
    }
    input_ = found;
    if (input_) {
        input_->registerHandler(this);
    }
}

} // namespace design
