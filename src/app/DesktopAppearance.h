#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class QDBusPendingCallWatcher;
class QDBusVariant;

namespace app {

/// The desktop's light or dark preference and its wish for less motion, read from the settings
/// portal (org.freedesktop.portal.Settings) without blocking and followed while the app runs.
/// Where the portal gives no answer, dark follows the platform palette as it was at construction
/// and motion is not reduced.
class DesktopAppearance : public QObject {
    Q_OBJECT

public:
    /// The portal's well-known name on the session bus.
    static QString portalService();

    /// Asks `service` on `connection` (an empty service for a direct peer connection).
    DesktopAppearance(const QDBusConnection& connection, const QString& service, QObject* parent = nullptr);

    [[nodiscard]] bool dark() const;
    [[nodiscard]] bool reducedMotion() const;

    /// "color-scheme" of org.freedesktop.appearance: 1 prefers dark, 2 prefers light, 0 (no
    /// preference) or anything unreadable says nothing.
    [[nodiscard]] static std::optional<bool> darkFromColorScheme(const QVariant& value);
    /// "reduced-motion" of org.freedesktop.appearance: 1 reduces, 0 does not.
    [[nodiscard]] static std::optional<bool> reducedFromReducedMotion(const QVariant& value);
    /// "enable-animations" of org.gnome.desktop.interface: false reduces.
    [[nodiscard]] static std::optional<bool> reducedFromEnableAnimations(const QVariant& value);

Q_SIGNALS:
    void darkChanged();
    void reducedMotionChanged();

private Q_SLOTS:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& group, const QString& key);
    void take(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection connection_;
    QString service_;
    bool fallbackDark_;
    std::optional<bool> colorScheme_;
    std::optional<bool> reducedMotion_;
    std::optional<bool> animationsOff_;
};

} // namespace app
