/*
 * Mirrors the Qt application state for QML. The constructor reads the current state without a
 * signal, and follow() then stores each change before announcing it.
 */
#include "djmax/ui/design/AppLifecycle.h"

#include <QGuiApplication>

namespace djmax::ui {

namespace {

bool shows(Qt::ApplicationState state)
{
    return state == Qt::ApplicationActive || state == Qt::ApplicationInactive;
}

} // namespace

AppLifecycle::AppLifecycle(QObject* parent)
    : QObject(parent)
    , shown_(shows(QGuiApplication::applicationState()))
    , state_(QGuiApplication::applicationState())
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::follow);
}

void AppLifecycle::follow(Qt::ApplicationState state)
{
    if (state_ != state) {
        state_ = state;
        Q_EMIT stateChanged();
    }
    // Going from active to inactive changes the state but not shown_, so only stateChanged() is
    // emitted.
    if (shows(state) != shown_) {
        shown_ = !shown_;
        Q_EMIT shownChanged();
    }
}

} // namespace djmax::ui
