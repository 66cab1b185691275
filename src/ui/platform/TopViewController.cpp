#include "ui/platform/TopViewController.h"

#include <QGuiApplication>
#include <QWindow>

namespace ui {

namespace {

bool onScreen(const QWindow* window)
{
    return window != nullptr && window->isVisible() && (window->windowStates() & Qt::WindowMinimized) == 0;
}

QWindow* firstOnScreen()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (onScreen(window) && window->transientParent() == nullptr) {
            return window;
        }
    }
    return nullptr;
}

QWindow* shownAbove(const QWindow* window)
{
    for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
        if (candidate->transientParent() == window && onScreen(candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace

QWindow* topViewController()
{
    QWindow* top = QGuiApplication::modalWindow();
    if (!onScreen(top)) {
        top = QGuiApplication::focusWindow();
    }
    if (!onScreen(top)) {
        top = firstOnScreen();
    }
    // A window shown over another one hides it: the dialog goes over the one in front.
    for (int depth = 0; top != nullptr && depth < 16; ++depth) {
        QWindow* above = shownAbove(top);
        if (above == nullptr) {
            break;
        }
        top = above;
    }
    return top;
}

} // namespace ui
