#pragma once

#include "ui/motion/EdgeSwipe.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QKeyEvent;

namespace design {

class BackHandlerItem;

/// The desktop's sources of back for everything inside it: Esc and Alt+Left that no focused
/// item took, the mouse's back button where nothing took it, and a swipe from a side of the
/// window, which drives the progress of a predictive handler. A swipe takes over from whatever
/// the press started once it has moved inward far enough. Each back goes to the handler made
/// last among those that take back now. Put it at the root with focus.
class BackInput : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BackInput(QQuickItem* parent = nullptr);
    ~BackInput() override;

    void registerHandler(BackHandlerItem* handler);
    void unregisterHandler(BackHandlerItem* handler);

    /// Sends a back to the current handler; false when no handler is enabled.
    Q_INVOKABLE bool back();

    /// Esc without modifiers, or Alt+Left.
    [[nodiscard]] static bool isBackKey(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    [[nodiscard]] BackHandlerItem* currentHandler() const;
    /// Feeds a pointer move to the swipe; true when the swipe owns the pointer now.
    bool swipeMove(const QMouseEvent& event);
    void endSwipe(bool performed);

    std::vector<QPointer<BackHandlerItem>> handlers_;
    motion::EdgeSwipe swipe_;
    QPointer<BackHandlerItem> swipeTarget_;
};

} // namespace design
