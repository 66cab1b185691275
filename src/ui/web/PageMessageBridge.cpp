#include "ui/web/PageMessageBridge.h"

namespace ui::web {

PageMessageBridge::PageMessageBridge(Receiver receiver, QObject* parent)
    : QObject(parent)
    , receiver_(std::move(receiver))
{
}

void PageMessageBridge::postMessage(const QVariant& body)
{
    receiver_(body);
}

} // namespace ui::web
