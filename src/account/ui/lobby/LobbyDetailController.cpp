/*
 * Drives the detail page of one lobby room. Changes of the room arrive through stateChanged and
 * lead to rebuild(), which turns the session's state into list items, while taps go the other way
 * through act(), which runs one session write at a time as screen work. Closing, leaving and
 * removing a member take two steps: an ask method stores the choice in pending_, and confirm()
 * carries it out. The session is taken once in setRoom() and compared with the room's current one
 * at each rebuild.
 */
#include "account/ui/lobby/LobbyDetailController.h"

#include "account/lobby/LobbyReaders.h"
#include "account/ui/lobby/LobbyItems.h"

#include "ui/design/TransientMessages.h"
#include "ui/platform/Clipboard.h"
#include "ui/platform/PlatformTexts.h"
#include "ui/room/ScreenWork.h"

namespace account::ui::lobby {

LobbyDetailController::LobbyDetailController(QObject* parent)
    : QObject(parent)
{
    // Fills the list before any room is set, so the page has its first rows from the start.
    rebuild();
}

LobbyDetailController::~LobbyDetailController() = default;

void LobbyDetailController::setRoom(LobbyRoom* room)
{
    if (room_ == room) {
        return;
    }
    // Without this, the former room would go on triggering rebuild() next to the new one.
    disconnect(feed_);
    room_ = room;
    // The old work belongs to the old session's scope, so it goes before session_ is replaced.
    // Without a new session work_ stays null, and act() then refuses every action.
    delete work_;
    work_ = nullptr;
    session_ = room_ ? room_->session() : nullptr;
    if (session_) {
        work_ = new ::ui::room::ScreenWork(session_->scope(), {}, room_->report(), this);
    }
    if (room_) {
        feed_ = connect(room_, &LobbyRoom::stateChanged, this, &LobbyDetailController::rebuild);
    }
    // Sent once the session, work and feed are all in place, because handlers run at once and may
    // read them.
    Q_EMIT roomChanged();
    rebuild();
}

void LobbyDetailController::setActive(bool active)
{
    if (active_ != active) {
        active_ = active;
        Q_EMIT activeChanged();
        rebuild();
    }
}

QString LobbyDetailController::confirmTitle() const
{
    return lobby::confirmTitle(pending_);
}

QString LobbyDetailController::confirmText() const
{
    return lobby::confirmText(pending_);
}

bool LobbyDetailController::refreshing() const
{
    return session_ && session_->state().value().refreshing;
}

bool LobbyDetailController::pullEnabled() const
{
    return active_ && session_ != nullptr;
}

void LobbyDetailController::rebuild()
{
    // The session of the room's opening this detail was made in; a later one is another page's.
    account::lobby::LobbyState state;
    LobbyDetailView view;
    if (session_ && room_ && room_->session() == session_) {
        state = session_->state().value();
        // The view only points at the local copy, which is why state is declared outside this
        // block: it has to live until lobbyDetailItems() has run.
        view.state = &state;
    }
    view.active = active_;
    view.copied = copied_;
    items_.apply(lobbyDetailItems(view));
    Q_EMIT stateChanged();
}

void LobbyDetailController::act(
    std::optional<std::string> suffix, std::optional<core::json::Value> body, std::function<void(bool)> done)
{
    // The session says how the action went and takes one at a time.
    if (!session_ || work_ == nullptr || work_->busy() || !suffix) {
        // A refused action is dropped, not queued, and done is never called for it. A missing
        // suffix ends here too, so callers can pass on what the suffix builders return unchecked.
        return;
    }
    // The job holds its own share of the session and its own suffix and body, so it doesn't depend
    // on this object's fields while it runs.
    work_->start([session = session_, suffix = std::move(*suffix),
                     body = std::move(body)] { return session->write(suffix, body, "POST"); },
        [done = std::move(done)](bool accepted) {
            if (done) {
                done(accepted);
            }
        });
}

void LobbyDetailController::join(const QString& roomId)
{
    act(account::lobby::LobbySession::actionSuffix(roomId.toStdString(), "join"), std::nullopt);
}

void LobbyDetailController::extend(const QString& roomId)
{
    // The revision of the room on screen now; without a loaded room nothing goes out.
    if (session_) {
        // The revision body is passed along as it is; when there is none, the tap does nothing.
        if (std::optional<core::json::Value> revision = session_->revisionBody()) {
            act(account::lobby::LobbySession::actionSuffix(roomId.toStdString(), "extend"), std::move(revision));
        }
    }
}

void LobbyDetailController::setPending(QString pending)
{
    if (pending_ != pending) {
        pending_ = std::move(pending);
        Q_EMIT pendingChanged();
    }
}

void LobbyDetailController::askClose()
{
    setPending(QStringLiteral("close"));
}

void LobbyDetailController::askLeave()
{
    setPending(QStringLiteral("leave"));
}

void LobbyDetailController::askRemove(const QString& memberId)
{
    setPending(memberId);
}

void LobbyDetailController::cancel()
{
    setPending({});
}

void LobbyDetailController::confirm()
{
    // Copied before setPending() empties the field. Clearing comes ahead of the checks, so the
    // confirmation goes away even when nothing can be sent.
    const QString action = pending_;
    setPending({});
    // Holding the shared pointer keeps this room's data alive through the reads below, even if the
    // session moves on to a newer one.
    const std::shared_ptr<const core::json::Value> room = session_ ? session_->state().value().detail : nullptr;
    if (room == nullptr || action.isEmpty()) {
        return;
    }
    const std::string id = account::lobby::lobbyText(*room, "id");
    const bool leave = action == QStringLiteral("leave");
    const bool close = action == QStringLiteral("close");
    // Text other than the two fixed words is a member's id. With pending "leave" the action suffix
    // is built from the room id and "leave"; with pending "42" the remove suffix is built from the
    // room id and "42".
    std::optional<std::string> suffix = leave || close
        ? account::lobby::LobbySession::actionSuffix(id, action.toStdString())
        : account::lobby::LobbySession::removeSuffix(id, action.toStdString());
    std::optional<core::json::Value> body;
    // Leaving goes out without a body. Closing and removing need the revision, and stop here when
    // there is none.
    if (!leave) {
        body = session_->revisionBody();
        if (!body) {
            return;
        }
    }
    // Only an accepted close leads off the page; after leaving or removing, the detail stays and
    // follows the session's state.
    act(std::move(suffix), std::move(body), [this, close](bool accepted) {
        if (accepted && close) {
            Q_EMIT closed();
            back();
        }
    });
}

void LobbyDetailController::copyRoom()
{
    const std::shared_ptr<const core::json::Value> room = session_ ? session_->state().value().detail : nullptr;
    if (room == nullptr || !room_) {
        return;
    }
    room_->clipboard().setText(account::lobby::lobbyText(*room, "game_room"));
    // The flag reaches the copy button's label only through the items, so a rebuild has to follow.
    copied_ = true;
    rebuild();
}

void LobbyDetailController::copyPassword()
{
    const std::shared_ptr<const core::json::Value> room = session_ ? session_->state().value().detail : nullptr;
    if (room != nullptr && room_) {
        room_->clipboard().setText(account::lobby::lobbyText(*room, "password"));
        room_->messages().send(::ui::PlatformTexts::copied().toStdString());
    }
}

void LobbyDetailController::refresh()
{
    if (session_) {
        session_->refresh();
    }
}

void LobbyDetailController::edit()
{
    if (room_) {
        room_->openEdit();
    }
}

void LobbyDetailController::back()
{
    if (room_) {
        room_->closeDetail();
    }
}

} // namespace account::ui::lobby
