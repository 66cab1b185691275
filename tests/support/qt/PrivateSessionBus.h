#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

namespace testing_support {

/// A D-Bus session bus of the test's own: a dbus-daemon started for it, ended with it, so tests
/// can own well-known names (a notification service, a portal) without meeting the desktop's.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    /// Whether the daemon started and told its address.
    [[nodiscard]] bool running() const { return !address_.isEmpty(); }
    [[nodiscard]] const QString& address() const { return address_; }

    /// A new connection to the bus under the connection name `name`, unique per test.
    [[nodiscard]] QDBusConnection connect(const QString& name);

private:
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

} // namespace testing_support
