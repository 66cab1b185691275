/*
 * Turns a back into a signal, and drops it when not allowed.
 */
#include "ui/design/BackHandler.h"

namespace design {

BackHandler::BackHandler(QQuickItem* parent)
    : BackHandlerItem(parent)
{
}

void BackHandler::handleBack()
{
    if (allowed()) {
        Q_EMIT back();
    }
}

} // namespace design
