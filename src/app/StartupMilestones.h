#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>

class QQuickItem;
class QQuickWindow;
class QTimer;

namespace app {

/// What bench/startup.sh waits for, printed as the window shows it: "first-frame" as the first
/// frame is swapped; then, once each, after a frame that shows them, "sign-in <x> <y>" (the sign-in
/// screen, with the centre of "暂不登录" in window pixels), "guide" (the first-run guide in the
/// room's place) and "room" (the DJMAX room's pages without their loading cover); "step <x> <y>"
/// once for each step of the guide, with the centre of the button that takes it on, once the step
/// has come to rest ("step-below" where that button rests below the window, until the page is
/// scrolled to it); "notes <x> <y>" once the running version's release notes have come to rest over
/// the room, with the centre of their "知道了", and "notes-closed" once they have gone; the same as
/// "prompt <x> <y>" and "prompt-closed" for the room's offer of pass reminders and its "暂不开启";
/// and "tab <page>" (the page's
/// object name) whenever another of the room's tab pages is on screen.
class StartupMilestones : public QObject {
    Q_OBJECT

public:
    using Print = std::function<void(const QString& line)>;

    /// Follows `window`'s frames from now on; `print` is called on the window's render thread for
    /// the first frame and on Main for the others.
    StartupMilestones(QQuickWindow& window, Print print);

private:
    /// A button that moves in, followed until it has stayed where it is, fully faded in.
    struct Settling {
        QPointer<QQuickItem> reported;
        QPointer<QQuickItem> pending;
        QPointF centre;
        QElapsedTimer since;
        // Where a button last came to rest below the window.
        QPointF below { -1, -1 };
    };
    enum class Rest { Moving, InWindow, Below };
    /// A dialog over the room, reported by the button that closes it.
    struct Sheet {
        Settling button;
        bool closed = false;
    };

    void look();
    void lookAtGuide(QQuickItem* root);
    void lookAtSheet(QQuickItem* root, const QString& buttonName, const QString& word, Sheet& sheet);
    Rest settle(Settling& settling, QQuickItem* button);
    void printAt(const QString& word, QPointF centre);

    QQuickWindow& window_;
    Print print_;
    QTimer* again_;
    bool signIn_ = false;
    bool guide_ = false;
    bool room_ = false;
    QString tab_;
    Settling step_;
    Sheet notes_;
    Sheet prompt_;
};

} // namespace app
