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
/// scrolled to it); and "tab <page>" (the page's object name) whenever another of the room's tab
/// pages is on screen.
class StartupMilestones : public QObject {
    Q_OBJECT

public:
    using Print = std::function<void(const QString& line)>;

    /// Follows `window`'s frames from now on; `print` is called on the window's render thread for
    /// the first frame and on Main for the others.
    StartupMilestones(QQuickWindow& window, Print print);

private:
    void look();
    void lookAtGuide(QQuickItem* root);

    QQuickWindow& window_;
    Print print_;
    QTimer* again_;
    bool signIn_ = false;
    bool room_ = false;
    bool guide_ = false;
    QString tab_;
    // The guide button last reported, and the one waiting to come to rest where it was seen.
    QPointer<QQuickItem> guideShown_;
    QPointer<QQuickItem> guidePending_;
    QPointF guideCentre_;
    QElapsedTimer guideSince_;
    // Where a button last came to rest below the window.
    QPointF guideBelow_ { -1, -1 };
};

} // namespace app
