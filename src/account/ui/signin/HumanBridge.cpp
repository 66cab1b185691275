/*
 * Passes each page message on unchanged to the browser, which is also the bridge's QObject parent.
 */
#include "HumanBridge.h"

#include "HumanBrowser.h"

namespace account::ui {

HumanBridge::HumanBridge(HumanBrowser& browser)
    : QObject(&browser)
    , browser_(browser)
{
}

void HumanBridge::postMessage(const QVariant& body)
{
    browser_.receive(body);
}

} // namespace account::ui
