/*
 * Passes a back request on as the back() signal, but only while allowed() holds.
 */
#include "djmax/ui/design/BackHandler.h"

namespace djmax::ui {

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

} // namespace djmax::ui
