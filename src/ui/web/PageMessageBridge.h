#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace ui::web {

/// The web-channel object behind one `window.webkit.messageHandlers.<name>`: every body the page
/// posts goes to the receiver, whatever its type; the receiver decides what it accepts.
class PageMessageBridge : public QObject {
    Q_OBJECT

public:
    using Receiver = std::function<void(const QVariant& body)>;

    explicit PageMessageBridge(Receiver receiver, QObject* parent = nullptr);

    /// What the page's `postMessage` sends.
    Q_INVOKABLE void postMessage(const QVariant& body);

private:
    Receiver receiver_;
};

} // namespace ui::web
