#include "ui/web/MessageHandlerScript.h"

#include <QFile>

namespace ui::web {

namespace {

// "%1" is the handler's name, a plain identifier chosen by the app.
const char* const kShim = R"JS(
(function (name) {
    var bridge = null;
    var waiting = [];
    window.webkit = window.webkit || {};
    window.webkit.messageHandlers = window.webkit.messageHandlers || {};
    window.webkit.messageHandlers[name] = { postMessage: function (body) {
        if (bridge) { bridge.postMessage(body); } else { waiting.push(body); }
    } };
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects[name];
        while (waiting.length) { bridge.postMessage(waiting.shift()); }
    });
})('%1');
)JS";

} // namespace

QString messageHandlerScript(const QString& name)
{
    QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    const QByteArray library = channelScript.open(QIODevice::ReadOnly) ? channelScript.readAll() : QByteArray();
    return QString::fromUtf8(library) + QString::fromUtf8(kShim).arg(name);
}

} // namespace ui::web
