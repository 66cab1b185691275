/*
 * Turns the session's state into the items of the room list and hands the list's actions back to
 * the room. A change from the room runs rebuild(), which makes the whole item list anew and gives
 * it to the keyed model. Typed search text stays here until search() or chooseGame() sends it to
 * the session.
 */
#include "account/ui/lobby/LobbyListController.h"

#include "account/ui/lobby/LobbyItems.h"

#include "ui/design/TextLimit.h"

namespace account::ui::lobby {

LobbyListController::LobbyListController(QObject* parent)
    : QObject(parent)
{
    rebuild();
}

void LobbyListController::setRoom(LobbyRoom* room)
{
    if (room_ == room) {
        return;
    }
    disconnect(feed_);
    room_ = room;
    if (room_) {
        feed_ = connect(room_, &LobbyRoom::stateChanged, this, &LobbyListController::rebuild);
        connect(room_, &LobbyRoom::allowedChanged, this, &LobbyListController::rebuild);
    }
    Q_EMIT roomChanged();
    rebuild();
}

void LobbyListController::setActive(bool active)
{
    if (active_ != active) {
        active_ = active;
        Q_EMIT activeChanged();
        // pullEnabled depends on active_ but is announced by stateChanged, so this signal goes out
        // too. The items do not depend on active_, hence no rebuild().
        Q_EMIT stateChanged();
    }
}

bool LobbyListController::refreshing() const
{
    return room_ && room_->session() && room_->session()->state().value().refreshing;
}

bool LobbyListController::pullEnabled() const
{
    return active_ && room_ && room_->session() && room_->allowed();
}

void LobbyListController::rebuild()
{
    LobbyListView view;
    account::lobby::LobbyState state;
    if (room_ && room_->session()) {
        state = room_->session()->state().value();
        // The view only points at the local copy, which lives until the items are built. Without a
        // session the pointer stays null, which stands for signed out.
        view.state = &state;
    }
    view.allowed = room_ && room_->allowed();
    items_.apply(lobbyListItems(view));
    Q_EMIT stateChanged();
}

void LobbyListController::editSearch(const QString& text)
{
    const QString kept = design::limitUtf16(text, static_cast<qsizetype>(account::lobby::LobbySession::SEARCH_LIMIT));
    // Always told back, so a field that took a longer paste shows what was kept.
    searchInput_ = kept;
    Q_EMIT searchInputChanged();
}

// Applies the typed text along with the game, so text not yet searched for takes effect here as
// well.
void LobbyListController::chooseGame(const QString& game)
{
    if (room_ && room_->session()) {
        room_->session()->applyQuery(game.toStdString(), searchInput_.toStdString());
    }
}

void LobbyListController::search()
{
    if (room_ && room_->session()) {
        // Keeps the session's current game and changes only the text.
        room_->session()->applyQuery(room_->session()->state().value().game, searchInput_.toStdString());
    }
}

void LobbyListController::refresh()
{
    if (room_ && room_->session()) {
        room_->session()->refresh();
    }
}

void LobbyListController::more()
{
    if (room_ && room_->session()) {
        room_->session()->more();
    }
}

void LobbyListController::openRoom(const QString& id)
{
    // A tap that arrives after the list has left the front is dropped.
    if (active_ && room_) {
        room_->openDetail(id);
    }
}

void LobbyListController::openMyRoom()
{
    if (room_ && room_->session()) {
        if (const std::optional<std::string> mine = room_->session()->state().value().myRoomId) {
            room_->openDetail(QString::fromStdString(*mine));
        }
    }
}

void LobbyListController::create()
{
    if (room_) {
        room_->openCreate();
    }
}

} // namespace account::ui::lobby
