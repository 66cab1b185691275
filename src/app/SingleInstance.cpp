#include "app/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <utility>

namespace app {

namespace {

// A running instance answers at once; one that hangs is not waited for long.
constexpr int kActivateTimeoutMillis = 3000;

} // namespace

SingleInstance::SingleInstance(QDBusConnection bus, QString serviceName)
    : bus_(std::move(bus))
    , serviceName_(std::move(serviceName))
{
}

SingleInstance::~SingleInstance()
{
    if (owner_) {
        bus_.unregisterObject(QString::fromLatin1(OBJECT_PATH));
        bus_.unregisterService(serviceName_);
    }
}

SingleInstance::Role SingleInstance::claim()
{
    if (!bus_.isConnected() || bus_.interface() == nullptr) {
        return Role::Alone;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> registered = bus_.interface()->registerService(
        serviceName_, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (registered.isValid() && registered.value() == QDBusConnectionInterface::ServiceRegistered) {
        owner_ = bus_.registerObject(QString::fromLatin1(OBJECT_PATH), this, QDBusConnection::ExportScriptableSlots);
        if (!owner_) {
            bus_.unregisterService(serviceName_);
            return Role::Alone;
        }
        return Role::Primary;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(serviceName_, QString::fromLatin1(OBJECT_PATH),
        QStringLiteral("net.scorvane.Instance"), QStringLiteral("Activate"));
    const QDBusMessage answer = bus_.call(call, QDBus::Block, kActivateTimeoutMillis);
    return answer.type() == QDBusMessage::ReplyMessage ? Role::Secondary : Role::Alone;
}

void SingleInstance::Activate()
{
    openRequests_.update([](std::int64_t count) { return count + 1; });
    Q_EMIT activated();
}

} // namespace app
