/*
 * Binds the conversation list to the room's current session: a session change rebuilds the items,
 * and user actions go back to the room or its session. Values such as the cache size or the
 * refresh state are read on demand, so stateChanged is what makes QML fetch them again. Room and
 * session may each be absent, and the getters then answer with false or a size of zero.
 */
#include "account/ui/inbox/InboxListController.h"

#include "account/inbox/InboxSession.h"
#include "account/ui/inbox/InboxItems.h"

namespace account::ui::inbox {

InboxListController::InboxListController(QObject* parent)
    : QObject(parent)
{
    // Gives the list its signed-out items before a room is set.
    rebuild();
}

void InboxListController::setRoom(InboxRoom* room)
{
    if (room_ == room) {
        return;
    }
    // The old room's feed is cut first; otherwise its session changes would go on rebuilding a
    // list that shows another room.
    disconnect(roomFeed_);
    room_ = room;
    if (room != nullptr) {
        roomFeed_ = connect(room, &InboxRoom::sessionChanged, this, &InboxListController::rebuild);
    }
    Q_EMIT roomChanged();
    rebuild();
}

void InboxListController::setActive(bool active)
{
    if (active_ != active) {
        active_ = active;
        Q_EMIT activeChanged();
        // pullEnabled and glow depend on active_ but notify through stateChanged.
        Q_EMIT stateChanged();
    }
}

bool InboxListController::actionsEnabled() const
{
    return room_ != nullptr && room_->idle();
}

QString InboxListController::clearLabel() const
{
    const auto* session = room_ != nullptr ? room_->session().get() : nullptr;
    return cacheItemLabel(session != nullptr ? session->cacheBytes().value() : 0);
}

bool InboxListController::refreshing() const
{
    const auto* session = room_ != nullptr ? room_->session().get() : nullptr;
    return session != nullptr && session->refreshing().value();
}

bool InboxListController::pullEnabled() const
{
    return room_ != nullptr && room_->signedIn() && active_;
}

bool InboxListController::glow() const
{
    return pullEnabled() && refreshing();
}

void InboxListController::openMenu()
{
    if (!menuOpen_) {
        menuOpen_ = true;
        Q_EMIT menuChanged();
    }
}

void InboxListController::dismissMenu()
{
    if (menuOpen_) {
        menuOpen_ = false;
        Q_EMIT menuChanged();
    }
}

void InboxListController::readAll()
{
    // The menu closes even when the session is busy and nothing gets marked.
    dismissMenu();
    if (room_ != nullptr && room_->session() && actionsEnabled()) {
        room_->session()->readAll();
    }
}

void InboxListController::askClear()
{
    if (!actionsEnabled()) {
        return;
    }
    // Both flags change before the single signal, so QML sees the menu give way to the
    // confirmation in one step.
    menuOpen_ = false;
    confirmClear_ = true;
    Q_EMIT menuChanged();
}

void InboxListController::confirmClearCache()
{
    cancelClear();
    // A confirmation while the session is busy is dropped by the session itself.
    if (room_ != nullptr && room_->session()) {
        room_->session()->clear();
    }
}

void InboxListController::cancelClear()
{
    if (confirmClear_) {
        confirmClear_ = false;
        Q_EMIT menuChanged();
    }
}

void InboxListController::openConversation(const QString& kind)
{
    if (active_ && room_ != nullptr && room_->signedIn()) {
        room_->setOpenKind(kind);
    }
}

void InboxListController::refresh()
{
    // pullEnabled also covers the null check on room_.
    if (pullEnabled()) {
        room_->refresh();
    }
}

void InboxListController::rebuild()
{
    InboxListView view;
    if (room_ != nullptr && room_->session()) {
        const account::inbox::InboxSession& session = *room_->session();
        view.signedIn = true;
        view.loaded = session.loaded().value();
        view.notice = session.notice().value();
        view.state = session.state().value();
    }
    items_.apply(inboxListItems(view));
    // Sent on every rebuild, even with unchanged items, because the labels and flags may have
    // changed.
    Q_EMIT stateChanged();
}

} // namespace account::ui::inbox
