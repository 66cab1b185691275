#include "ui/design/TouchShield.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>

namespace design {

TouchShield::TouchShield(QQuickItem* parent)
    : QQuickItem(parent)
{
    release_.setSingleShot(true);
    connect(&release_, &QTimer::timeout, this, [this] { setEngaged(false); });
}

void TouchShield::setActive(bool active)
{
    if (active_ == active) {
        return;
    }
    active_ = active;
    Q_EMIT activeChanged();
    if (active_) {
        release_.start(timeout_);
    } else {
        release_.stop();
    }
    setEngaged(active_);
}

void TouchShield::setTimeout(int timeout)
{
    timeout = std::max(timeout, 0);
    if (timeout_ == timeout) {
        return;
    }
    timeout_ = timeout;
    Q_EMIT timeoutChanged();
}

void TouchShield::setEngaged(bool engaged)
{
    if (engaged_ == engaged) {
        return;
    }
    engaged_ = engaged;
    setAcceptedMouseButtons(engaged ? Qt::AllButtons : Qt::NoButton);
    setAcceptTouchEvents(engaged);
    setAcceptHoverEvents(engaged);
    if (!engaged) {
        // Whatever the shield held goes back to normal delivery.
        ungrabMouse();
        ungrabTouchPoints();
    }
    Q_EMIT engagedChanged();
}

void TouchShield::swallow(QEvent* event) const
{
    event->setAccepted(engaged_);
}

void TouchShield::mousePressEvent(QMouseEvent* event)
{
    swallow(event);
}

void TouchShield::mouseMoveEvent(QMouseEvent* event)
{
    swallow(event);
}

void TouchShield::mouseReleaseEvent(QMouseEvent* event)
{
    swallow(event);
}

void TouchShield::mouseDoubleClickEvent(QMouseEvent* event)
{
    swallow(event);
}

void TouchShield::touchEvent(QTouchEvent* event)
{
    swallow(event);
}

void TouchShield::wheelEvent(QWheelEvent* event)
{
    swallow(event);
}

void TouchShield::hoverEnterEvent(QHoverEvent* event)
{
    swallow(event);
}

void TouchShield::hoverMoveEvent(QHoverEvent* event)
{
    swallow(event);
}

} // namespace design
