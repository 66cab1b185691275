/*
 * Collects back requests from keys, the mouse and side swipes and hands them to one handler. Keys
 * and the back button go straight through back(). A swipe is fed by presses and moves, either on
 * this item or seen through the child filter, and swipeMove() takes the pointer once the swipe
 * starts. endSwipe() then closes it after a release or a lost grab.
 */
#include "ui/design/BackInput.h"

#include "ui/design/BackHandlerItem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>

#include <algorithm>

namespace design {

BackInput::BackInput(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::BackButton);
    // Lets childMouseEventFilter() see presses that land on items inside, so a swipe can begin on
    // top of them.
    setFiltersChildMouseEvents(true);
    setFlag(ItemIsFocusScope);
}

BackInput::~BackInput()
{
    // The handlers below outlive this part of the item while it is torn down.
    for (const QPointer<BackHandlerItem>& handler : handlers_) {
        if (handler) {
            handler->forgetInput();
        }
    }
}

void BackInput::registerHandler(BackHandlerItem* handler)
{
    // Removing first keeps a handler from being listed twice.
    unregisterHandler(handler);
    handlers_.emplace_back(handler);
}

void BackInput::unregisterHandler(BackHandlerItem* handler)
{
    // Entries whose handler is already gone are swept out along the way.
    std::erase_if(handlers_, [handler](const QPointer<BackHandlerItem>& kept) { return kept == handler || !kept; });
}

bool BackInput::back()
{
    BackHandlerItem* handler = currentHandler();
    if (handler == nullptr) {
        return false;
    }
    handler->handleBack();
    return true;
}

bool BackInput::isBackKey(const QKeyEvent& event)
{
    // The keypad flag is masked out because some platforms set it on the arrow keys, which would
    // make Alt+Left fail the exact comparison.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Escape && modifiers == Qt::NoModifier)
        || (event.key() == Qt::Key_Left && modifiers == Qt::AltModifier);
}

// A held key goes back once: its repeats are ignored here, as is a back that no handler takes, so
// the event can travel on.
void BackInput::keyPressEvent(QKeyEvent* event)
{
    // Keys arrive here only when the focused item and its parents left them alone.
    if (isBackKey(*event) && !event->isAutoRepeat() && back()) {
        event->accept();
        return;
    }
    event->ignore();
}

void BackInput::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::BackButton) {
        event->setAccepted(back());
        return;
    }
    const QPointF at = event->position();
    // Without a handler that takes back, the press is not even offered to the swipe and passes to
    // what lies below.
    if (event->button() == Qt::LeftButton && currentHandler() != nullptr
        && swipe_.press(at.x(), at.y(), width(), static_cast<std::int64_t>(event->timestamp()))) {
        event->accept();
        return;
    }
    event->ignore();
}

void BackInput::mouseMoveEvent(QMouseEvent* event)
{
    event->setAccepted(swipeMove(*event) || swipe_.tracking());
}

void BackInput::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<bool> performed = swipe_.release(static_cast<std::int64_t>(event->timestamp()));
    if (performed) {
        endSwipe(*performed);
    }
    event->accept();
}

void BackInput::mouseUngrabEvent()
{
    // Losing the grab midway counts as an abandoned swipe, so a predictive handler hears that the
    // back will not happen. The last call also drops a press that had not yet become a swipe.
    if (swipe_.started()) {
        swipe_.abandon();
        endSwipe(false);
    }
    swipe_.abandon();
}

bool BackInput::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    Q_UNUSED(item);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        if (press.button() == Qt::LeftButton && currentHandler() != nullptr) {
            // The event's own position is relative to the child, so the scene position is mapped
            // into this item, where the sides are measured.
            const QPointF at = mapFromScene(press.scenePosition());
            swipe_.press(at.x(), at.y(), width(), static_cast<std::int64_t>(press.timestamp()));
        } else {
            swipe_.abandon();
        }
        // The press goes on to the item: a click at a side must still work.
        return false;
    }
    case QEvent::MouseMove:
        // Returning true takes the move away from the child, which happens only once the swipe
        // owns the pointer.
        return swipeMove(static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        // The press stayed a click or a drag of the child, so its tracking ends. A started swipe
        // is left for mouseReleaseEvent() to finish.
        if (!swipe_.started()) {
            swipe_.abandon();
        }
        return false;
    default:
        return false;
    }
}

BackHandlerItem* BackInput::currentHandler() const
{
    BackHandlerItem* latest = nullptr;
    for (const QPointer<BackHandlerItem>& handler : handlers_) {
        // The order of registration does not matter, as a handler that moved may register late. Of
        // handlers 3, 5 and 8 with 8 disabled, 5 is chosen.
        if (handler && handler->takesBack() && (latest == nullptr || handler->creation() > latest->creation())) {
            latest = handler;
        }
    }
    return latest;
}

bool BackInput::swipeMove(const QMouseEvent& event)
{
    if (!swipe_.tracking()) {
        return false;
    }
    const QPointF at = mapFromScene(event.scenePosition());
    const motion::EdgeSwipe::Step step = swipe_.move(at.x(), at.y(), static_cast<std::int64_t>(event.timestamp()));
    if (step.kind == motion::EdgeSwipe::Step::Kind::None) {
        return false;
    }
    if (step.kind == motion::EdgeSwipe::Step::Kind::Started) {
        // The target is fixed for the whole swipe, so a handler that appears midway does not
        // receive half a gesture.
        swipeTarget_ = currentHandler();
        if (!swipeTarget_) {
            swipe_.abandon();
            return false;
        }
        // From here the swipe owns the pointer; whatever the press started is cancelled.
        grabMouse();
        // Keeps items such as a Flickable from taking the pointer back during the swipe.
        setKeepMouseGrab(true);
        if (swipeTarget_->predictive()) {
            swipeTarget_->gestureStarted();
        }
    }
    // The starting move falls through to here, so a predictive handler gets gestureStarted() and
    // its first progress from the same event.
    if (swipeTarget_ && swipeTarget_->predictive()) {
        swipeTarget_->gestureProgressed({ step.progress, step.y, step.edge });
    }
    return true;
}

void BackInput::endSwipe(bool performed)
{
    setKeepMouseGrab(false);
    // The target is taken out before the grab is released, because ungrabMouse() can lead back
    // through mouseUngrabEvent(); a nested call then finds no target and the handler is told once.
    const QPointer<BackHandlerItem> target = std::exchange(swipeTarget_, nullptr);
    if (window() != nullptr && window()->mouseGrabberItem() == this) {
        ungrabMouse();
    }
    if (!target) {
        return;
    }
    // A predictive handler hears of both outcomes, to finish or undo its progress; a plain one
    // hears only of a performed swipe.
    if (target->predictive()) {
        target->gestureEnded(performed);
    } else if (performed) {
        target->handleBack();
    }
}

} // namespace design
