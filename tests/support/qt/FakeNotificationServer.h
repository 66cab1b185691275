#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace testing_support {

/// The freedesktop notification service on a test bus: it numbers and keeps what it is asked to
/// show, and the test plays the user's click.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        uint id = 0;
        QString appName;
        uint replaces = 0;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    /// Serves on `bus`; with `actions` it offers the "actions" capability.
    FakeNotificationServer(QDBusConnection bus, bool actions);
    ~FakeNotificationServer() override;

    [[nodiscard]] bool registered() const { return registered_; }

    /// The user opens notification `id`.
    void click(uint id);

    QVector<Shown> shown;
    QVector<uint> closed;

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
    void CloseNotification(uint id);

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QDBusConnection bus_;
    bool actions_;
    bool registered_ = false;
    uint next_ = 0;
};

/// The notification portal on a test bus.
class FakeNotificationPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Notification")
    Q_PROPERTY(uint version READ version)

public:
    explicit FakeNotificationPortal(QDBusConnection bus);
    ~FakeNotificationPortal() override;

    [[nodiscard]] bool registered() const { return registered_; }
    [[nodiscard]] uint version() const { return 2; }

    /// The user opens notification `id`.
    void click(const QString& id);

    QVector<QPair<QString, QVariantMap>> added;
    QStringList removed;

public Q_SLOTS:
    void AddNotification(const QString& id, const QVariantMap& notification);
    void RemoveNotification(const QString& id);

Q_SIGNALS:
    void ActionInvoked(const QString& id, const QString& action, const QVariantList& parameter);

private:
    QDBusConnection bus_;
    bool registered_ = false;
};

} // namespace testing_support
