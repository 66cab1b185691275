/*
 * Answers OpenFile and SaveFile calls over a peer D-Bus connection and keeps the accepted ones for
 * the test to inspect. The constructor brings up both ends before it returns; a call then passes
 * through request(), which files it under a handle, and respond() later signals from that handle's
 * path. A test therefore triggers a request, reads the handle from calls() and only then responds.
 */
#include "FakeFileChooserPortal.h"

#include "support/qt/PumpUntil.h"

#include <QDBusMessage>

namespace ui::testing {

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
// QtDBus looks connections up by name across the process, so each fake takes its own number,
// starting at 1.
int nextClient = 0;

} // namespace

FakeFileChooserPortal::FakeFileChooserPortal()
    : clientName_(QStringLiteral("fake-file-chooser-client-%1").arg(++nextClient))
{
    server_.setAnonymousAuthenticationAllowed(true);
    // The connection is announced through the event loop, which is why the constructor pumps until
    // serverSide_ is set.
    connect(&server_, &QDBusServer::newConnection, this, [this](const QDBusConnection& connection) {
        serverSide_ = connection;
        serverSide_->registerObject(kPath, this, QDBusConnection::ExportAllSlots);
    });
    QDBusConnection::connectToPeer(server_.address(), clientName_);
    (void)testing_support::pumpUntil([this] { return serverSide_.has_value(); });
}

FakeFileChooserPortal::~FakeFileChooserPortal()
{
    QDBusConnection::disconnectFromPeer(clientName_);
}

QDBusConnection FakeFileChooserPortal::client() const
{
    return QDBusConnection(clientName_);
}

QDBusObjectPath FakeFileChooserPortal::OpenFile(
    const QString& parentWindow, const QString& title, const QVariantMap& options)
{
    return request(QStringLiteral("OpenFile"), parentWindow, title, options);
}

QDBusObjectPath FakeFileChooserPortal::SaveFile(
    const QString& parentWindow, const QString& title, const QVariantMap& options)
{
    return request(QStringLiteral("SaveFile"), parentWindow, title, options);
}

QDBusObjectPath FakeFileChooserPortal::request(
    const QString& method, const QString& parentWindow, const QString& title, const QVariantMap& options)
{
    if (failing_) {
        // An error reply sent here replaces the normal one, so the empty path returned next never
        // reaches the caller.
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), QStringLiteral("No backend"));
        return {};
    }
    // A handle_token of "t1" gives a path ending in "/request/peer/t1".
    const QString handle
        = kPath + QStringLiteral("/request/peer/") + options.value(QStringLiteral("handle_token")).toString();
    calls_.append({ method, parentWindow, title, options, handle });
    return QDBusObjectPath(handle);
}

void FakeFileChooserPortal::respond(const QString& handle, uint response, const QStringList& uris)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    QVariantMap results;
    if (!uris.isEmpty()) {
        results.insert(QStringLiteral("uris"), uris);
    }
    signal << response << results;
    serverSide_->send(signal);
}

} // namespace ui::testing
