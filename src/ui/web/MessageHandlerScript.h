#pragma once

#include <QString>

namespace ui::web {

/// The user script that gives a page `window.webkit.messageHandlers.<name>.postMessage`, as a
/// WebKit view offers its pages, over the web channel's object `name` (a PageMessageBridge).
/// Run it at document creation in the main world. Posts made before the channel is up wait for
/// it, in order, so a page may post as soon as it runs. Holds Qt's qwebchannel.js.
[[nodiscard]] QString messageHandlerScript(const QString& name);

} // namespace ui::web
