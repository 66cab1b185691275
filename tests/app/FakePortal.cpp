#include "FakePortal.h"

#include "support/qt/PumpUntil.h"

#include <QDBusMessage>

namespace app::testing {

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
int nextClient = 0;

} // namespace

FakePortal::FakePortal()
    : clientName_(QStringLiteral("fake-portal-client-%1").arg(++nextClient))
{
    server_.setAnonymousAuthenticationAllowed(true);
    connect(&server_, &QDBusServer::newConnection, this, [this](const QDBusConnection& connection) {
        serverSide_ = connection;
        serverSide_->registerObject(kPath, this, QDBusConnection::ExportAllSlots);
    });
    QDBusConnection::connectToPeer(server_.address(), clientName_);
    // A portal that never connects shows in the tests as a client that is not connected.
    (void)testing_support::pumpUntil([this] { return serverSide_.has_value(); });
}

FakePortal::~FakePortal()
{
    QDBusConnection::disconnectFromPeer(clientName_);
}

QDBusConnection FakePortal::client() const
{
    return QDBusConnection(clientName_);
}

void FakePortal::set(const QString& group, const QString& key, const QVariant& value)
{
    values_[{ group, key }] = value;
}

void FakePortal::change(const QString& group, const QString& key, const QVariant& value)
{
    set(group, key, value);
    QDBusMessage signal = QDBusMessage::createSignal(
        kPath, QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
    signal << group << key << QVariant::fromValue(QDBusVariant(value));
    serverSide_->send(signal);
}

QDBusVariant FakePortal::Read(const QString& group, const QString& key)
{
    const auto found = values_.constFind({ group, key });
    if (found == values_.constEnd()) {
        sendErrorReply(
            QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found"));
        return {};
    }
    // Read answers the value wrapped once more, as the real portal does.
    return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
}

} // namespace app::testing
