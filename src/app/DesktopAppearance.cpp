#include "app/DesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace app {

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kReducedMotion = QStringLiteral("reduced-motion");
const QString kEnableAnimations = QStringLiteral("enable-animations");

// Read answers a variant that holds the value in a further variant; signals carry it once.
QVariant unwrap(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    return value;
}

std::optional<uint> unsignedOf(const QVariant& wrapped)
{
    const QVariant value = unwrap(wrapped);
    switch (value.userType()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::Short:
        return value.toUInt();
    default:
        return std::nullopt;
    }
}

bool paletteIsDark()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace

QString DesktopAppearance::portalService()
{
    return QStringLiteral("org.freedesktop.portal.Desktop");
}

DesktopAppearance::DesktopAppearance(const QDBusConnection& connection, const QString& service, QObject* parent)
    : QObject(parent)
    , connection_(connection)
    , service_(service)
    , fallbackDark_(paletteIsDark())
{
    if (!connection_.isConnected()) {
        return;
    }
    // The signal's slot is found by its parameter types' names, so the variant type must be known
    // by name before the first connect of the process.
    qRegisterMetaType<QDBusVariant>();
    connection_.connect(service_, kPath, kInterface, QStringLiteral("SettingChanged"), this,
        SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(kAppearance, kColorScheme);
    read(kAppearance, kReducedMotion);
    read(kGnomeInterface, kEnableAnimations);
}

bool DesktopAppearance::dark() const
{
    return colorScheme_.value_or(fallbackDark_);
}

bool DesktopAppearance::reducedMotion() const
{
    return reducedMotion_.value_or(animationsOff_.value_or(false));
}

std::optional<bool> DesktopAppearance::darkFromColorScheme(const QVariant& value)
{
    const auto scheme = unsignedOf(value);
    if (scheme == 1U) {
        return true;
    }
    if (scheme == 2U) {
        return false;
    }
    return std::nullopt;
}

std::optional<bool> DesktopAppearance::reducedFromReducedMotion(const QVariant& value)
{
    const auto reduced = unsignedOf(value);
    if (reduced == 0U || reduced == 1U) {
        return *reduced == 1U;
    }
    return std::nullopt;
}

std::optional<bool> DesktopAppearance::reducedFromEnableAnimations(const QVariant& wrapped)
{
    const QVariant value = unwrap(wrapped);
    if (value.userType() != QMetaType::Bool) {
        return std::nullopt;
    }
    return !value.toBool();
}

void DesktopAppearance::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    take(group, key, value.variant());
}

void DesktopAppearance::read(const QString& group, const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service_, kPath, kInterface, QStringLiteral("Read"));
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(connection_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, group, key](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<QDBusVariant> reply = *done;
        // A portal without the key answers an error; that setting keeps its fallback.
        if (!reply.isError()) {
            take(group, key, reply.value().variant());
        }
        done->deleteLater();
    });
}

void DesktopAppearance::take(const QString& group, const QString& key, const QVariant& value)
{
    const bool wasDark = dark();
    const bool wasReduced = reducedMotion();
    if (group == kAppearance && key == kColorScheme) {
        colorScheme_ = darkFromColorScheme(value);
    } else if (group == kAppearance && key == kReducedMotion) {
        reducedMotion_ = reducedFromReducedMotion(value);
    } else if (group == kGnomeInterface && key == kEnableAnimations) {
        animationsOff_ = reducedFromEnableAnimations(value);
    }
    if (dark() != wasDark) {
        Q_EMIT darkChanged();
    }
    if (reducedMotion() != wasReduced) {
        Q_EMIT reducedMotionChanged();
    }
}

} // namespace app
