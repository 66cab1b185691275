#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusServer>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace ui::testing {

/// One OpenFile or SaveFile call the fake portal received.
struct OpenFileCall {
    QString method;
    QString parentWindow;
    QString title;
    QVariantMap options;
    QString handle;
};

/// The FileChooser portal's OpenFile and SaveFile methods and their requests' Response signal, served over a
/// private peer connection, so tests never meet the desktop's own portal. Requests are named
/// the way the portal names those of a peer: "…/request/peer/<handle_token>".
class FakeFileChooserPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    FakeFileChooserPortal();
    ~FakeFileChooserPortal() override;

    /// The client's end; false from isConnected() when the peer could not be reached.
    [[nodiscard]] QDBusConnection client() const;
    [[nodiscard]] const QList<OpenFileCall>& calls() const { return calls_; }

    /// From now on OpenFile and SaveFile fail as when no file chooser backend runs.
    void failCalls() { failing_ = true; }

    /// Ends the request `handle` as the portal does: `response` 0 with `uris` for a choice, 1 for
    /// a cancelled chooser.
    void respond(const QString& handle, uint response, const QStringList& uris = {});

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString& parentWindow, const QString& title, const QVariantMap& options);
    QDBusObjectPath SaveFile(const QString& parentWindow, const QString& title, const QVariantMap& options);

private:
    QDBusServer server_;
    std::optional<QDBusConnection> serverSide_;
    QString clientName_;
    QList<OpenFileCall> calls_;
    QDBusObjectPath request(
        const QString& method, const QString& parentWindow, const QString& title, const QVariantMap& options);

    bool failing_ = false;
};

} // namespace ui::testing
