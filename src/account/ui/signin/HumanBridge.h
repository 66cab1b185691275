#pragma once

#include <QObject>
#include <QVariant>

namespace account::ui {

class HumanBrowser;

/// The object the human-check page reaches through the web channel; it hands every message to
/// its browser, which decides whether it is a token.
class HumanBridge : public QObject {
    Q_OBJECT

public:
    explicit HumanBridge(HumanBrowser& browser);

    /// What the page's `window.webkit.messageHandlers.qzHuman.postMessage` sends.
    Q_INVOKABLE void postMessage(const QVariant& body);

private:
    HumanBrowser& browser_;
};

} // namespace account::ui
