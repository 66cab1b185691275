#pragma once

#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace design {

/// Swallows every press, touch, wheel turn and hover over its area while it is engaged, so
/// nothing beneath reacts during a transition. It engages when `active` turns true and lets go
/// when `active` turns false or, at the latest, `timeout` milliseconds later: a transition that
/// never reports its end cannot leave the screen stuck. Disengaged, input passes through.
class TouchShield : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged FINAL)
    Q_PROPERTY(bool engaged READ engaged NOTIFY engagedChanged FINAL)

public:
    /// Long enough for any transition of the app, short enough not to feel like a hang.
    static constexpr int kDefaultTimeoutMs = 1500;

    explicit TouchShield(QQuickItem* parent = nullptr);

    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active);
    [[nodiscard]] int timeout() const { return timeout_; }
    void setTimeout(int timeout);
    [[nodiscard]] bool engaged() const { return engaged_; }

Q_SIGNALS:
    void activeChanged();
    void timeoutChanged();
    void engagedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;

private:
    void setEngaged(bool engaged);
    void swallow(QEvent* event) const;

    bool active_ = false;
    bool engaged_ = false;
    int timeout_ = kDefaultTimeoutMs;
    QTimer release_;
};

} // namespace design
