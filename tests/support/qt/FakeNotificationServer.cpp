#include "support/qt/FakeNotificationServer.h"

namespace testing_support {

namespace {

const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
constexpr auto kExport
    = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals | QDBusConnection::ExportAllProperties;

} // namespace

FakeNotificationServer::FakeNotificationServer(QDBusConnection bus, bool actions)
    : bus_(std::move(bus))
    , actions_(actions)
{
    registered_ = bus_.registerObject(kNotificationsPath, this, kExport) && bus_.registerService(kNotificationsService);
}

FakeNotificationServer::~FakeNotificationServer()
{
    bus_.unregisterService(kNotificationsService);
    bus_.unregisterObject(kNotificationsPath);
}

void FakeNotificationServer::click(uint id)
{
    Q_EMIT ActionInvoked(id, QStringLiteral("default"));
    Q_EMIT NotificationClosed(id, 2);
}

QStringList FakeNotificationServer::GetCapabilities()
{
    QStringList capabilities { QStringLiteral("body") };
    if (actions_) {
        capabilities << QStringLiteral("actions");
    }
    return capabilities;
}

uint FakeNotificationServer::Notify(const QString& appName, uint replacesId, const QString& /*appIcon*/,
    const QString& summary, const QString& body, const QStringList& actions, const QVariantMap& hints,
    int /*expireTimeout*/)
{
    const uint id = replacesId != 0 ? replacesId : ++next_;
    shown.append(Shown { id, appName, replacesId, summary, body, actions, hints });
    return id;
}

void FakeNotificationServer::CloseNotification(uint id)
{
    closed.append(id);
}

FakeNotificationPortal::FakeNotificationPortal(QDBusConnection bus)
    : bus_(std::move(bus))
{
    registered_ = bus_.registerObject(kPortalPath, this, kExport) && bus_.registerService(kPortalService);
}

FakeNotificationPortal::~FakeNotificationPortal()
{
    bus_.unregisterService(kPortalService);
    bus_.unregisterObject(kPortalPath);
}

void FakeNotificationPortal::click(const QString& id)
{
    Q_EMIT ActionInvoked(id, QStringLiteral("default"), {});
}

void FakeNotificationPortal::AddNotification(const QString& id, const QVariantMap& notification)
{
    added.append({ id, notification });
}

void FakeNotificationPortal::RemoveNotification(const QString& id)
{
    removed.append(id);
}

} // namespace testing_support
