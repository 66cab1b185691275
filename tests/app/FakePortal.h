#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServer>
#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace app::testing {

/// The settings portal's Read method and SettingChanged signal, served over a private peer
/// connection, so tests never meet the desktop's own portal.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    FakePortal();
    ~FakePortal() override;

    /// The client's end; false from isConnected() when the peer could not be reached.
    [[nodiscard]] QDBusConnection client() const;

    /// Answers reads of `group`/`key` with `value` from now on.
    void set(const QString& group, const QString& key, const QVariant& value);
    /// Changes a value and announces it the way the portal does.
    void change(const QString& group, const QString& key, const QVariant& value);

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key);

private:
    QDBusServer server_;
    std::optional<QDBusConnection> serverSide_;
    QString clientName_;
    QMap<QPair<QString, QString>, QVariant> values_;
};

} // namespace app::testing
