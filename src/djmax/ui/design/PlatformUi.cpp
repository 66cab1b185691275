/*
 * Holds platform settings for QML and gives C++ access to the same instance. The setters signal
 * only real changes, so the shell may repeat a value freely.
 */
#include "djmax/ui/design/PlatformUi.h"

#include "djmax/ui/design/UiClock.h"

#include <QQmlEngine>

// Generated with the module's type registrations.
void qml_register_types_Scorvane_Design();

namespace djmax::ui {

PlatformUi::PlatformUi(QObject* parent)
    : QObject(parent)
{
}

PlatformUi* PlatformUi::of(QQmlEngine& engine)
{
    // The shell fills the singleton before any QML has imported the module.
    int type = qmlTypeId("Scorvane.Design", 1, 0, "PlatformUi");
    // A negative id means the type is not registered yet. Registering the module by hand makes the
    // second lookup find it.
    if (type < 0) {
        qml_register_types_Scorvane_Design();
        type = qmlTypeId("Scorvane.Design", 1, 0, "PlatformUi");
    }
    // The engine creates the singleton on first request and owns it, so callers must not delete
    // it.
    return engine.singletonInstance<PlatformUi*>(type);
}

void PlatformUi::setReduceMotion(bool reduceMotion)
{
    if (reduceMotion_ != reduceMotion) {
        reduceMotion_ = reduceMotion;
        Q_EMIT reduceMotionChanged();
    }
}

void PlatformUi::setSystemDark(bool systemDark)
{
    if (systemDark_ != systemDark) {
        systemDark_ = systemDark;
        Q_EMIT systemDarkChanged();
    }
}

void PlatformUi::setAppIcon(const QUrl& appIcon)
{
    if (appIcon_ != appIcon) {
        appIcon_ = appIcon;
        Q_EMIT appIconChanged();
    }
}

qint64 PlatformUi::uiClockMillis() const
{
    // Read from the shared UI clock, so no time is kept in this object.
    return elapsedUiMillis();
}

} // namespace djmax::ui
