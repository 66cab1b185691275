/*
 * Turns lobby state into the keyed rows that the QML pages show. Both builders take a plain view,
 * read it and return a fresh list, keeping nothing between calls. They work from top to bottom and
 * return early once the remaining rows would make no sense: the list without a state or without
 * permission, the detail without a loaded room. Whether a button is enabled and what it says is
 * decided here, so QML only displays the payload. The confirmation texts at the end are chosen
 * from the same pending words that the detail controller stores.
 */
#include "account/ui/lobby/LobbyItems.h"

#include "account/ui/lobby/LobbyPageTexts.h"

#include "account/FieldReaders.h"
#include "account/lobby/LobbyReaders.h"
#include "account/lobby/LobbyTexts.h"

#include <QVariantList>
#include <QVariantMap>

namespace account::ui::lobby {

namespace {

using account::lobby::lobbyFlag;
using account::lobby::lobbyHost;
using account::lobby::lobbyInt;
using account::lobby::lobbyText;

QString itemText(const std::string& text)
{
    return QString::fromStdString(text);
}

QString itemText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

design::KeyedItem lobbyItem(const QString& key, QVariantMap payload = {})
{
    // For rows that occur once, the key doubles as the second field. Room cards differ: each has
    // its own key but shares the second field "room".
    return { key, key, payload };
}

/// The first line of a room: game label, " · ", mode label.
QString gameLine(const core::json::Value& room)
{
    return itemText(account::lobby::gameLabel(lobbyText(room, "game"))) + QStringLiteral(" · ")
        + itemText(account::lobby::modeLabel(lobbyText(room, "mode")));
}

QVariantMap roomCard(const core::json::Value& room)
{
    // The host is an object of its own inside the room, so the nickname is read from it, while the
    // counts come from the room.
    const core::json::Value host = lobbyHost(room);
    return {
        { QStringLiteral("id"), itemText(lobbyText(room, "id")) },
        { QStringLiteral("gameLine"), gameLine(room) },
        { QStringLiteral("title"), itemText(lobbyText(room, "title")) },
        { QStringLiteral("hostLine"),
            LobbyPageTexts::cardHostLine(
                itemText(lobbyText(host, "nickname")), lobbyInt(room, "count"), lobbyInt(room, "capacity")) },
        { QStringLiteral("placeLine"),
            LobbyPageTexts::cardPlaceLine(itemText(lobbyText(room, "server")), itemText(lobbyText(room, "client")),
                itemText(account::lobby::expiryText(room))) },
        { QStringLiteral("passwordNote"),
            lobbyFlag(room, "has_password") ? LobbyPageTexts::passwordAfterJoin() : QString() },
    };
}

} // namespace

QList<design::KeyedItem> lobbyListItems(const LobbyListView& view)
{
    const account::lobby::LobbyState* state = view.state;
    // True only with a state present, so the heading can test shown before it looks at
    // state->refreshing without touching a null pointer.
    const bool shown = state != nullptr && view.allowed;
    QList<design::KeyedItem> items;
    items.append(lobbyItem(QStringLiteral("heading"),
        { { QStringLiteral("title"), LobbyPageTexts::lobbyTitle() }, { QStringLiteral("refresh"), shown },
            { QStringLiteral("refreshEnabled"), shown && !state->refreshing } }));
    // Asked before permission: a viewer without a session gets the sign-in row even when allowed
    // is false as well.
    if (state == nullptr) {
        items.append(lobbyItem(QStringLiteral("login"),
            { { QStringLiteral("heading"), LobbyPageTexts::loginHeading() },
                { QStringLiteral("note"), LobbyPageTexts::loginNote() },
                { QStringLiteral("button"), LobbyPageTexts::loginButton() } }));
        return items;
    }
    if (!view.allowed) {
        items.append(lobbyItem(QStringLiteral("denied"),
            { { QStringLiteral("heading"), LobbyPageTexts::deniedHeading() },
                { QStringLiteral("note"), LobbyPageTexts::deniedNote() } }));
        return items;
    }
    // Creating needs an idle session and no room of one's own. Idle with myRoomId "7" gives
    // createEnabled false and myRoom "7"; idle without one gives true and an empty myRoom.
    items.append(lobbyItem(QStringLiteral("controls"),
        { { QStringLiteral("game"), itemText(state->game) }, { QStringLiteral("busy"), state->busy },
            { QStringLiteral("createEnabled"), !state->busy && !state->myRoomId },
            { QStringLiteral("myRoom"), state->myRoomId ? itemText(*state->myRoomId) : QString() } }));
    // The error is an extra row: the rooms already loaded stay listed below it.
    if (state->error) {
        items.append(lobbyItem(QStringLiteral("error"), { { QStringLiteral("text"), itemText(*state->error) } }));
    }
    // rooms must point to a list by now. An empty one has two meanings, told apart by loaded: the
    // lobby really has no rooms, or the first answer is still awaited.
    if (state->rooms->empty()) {
        items.append(lobbyItem(QStringLiteral("empty"),
            { { QStringLiteral("text"),
                state->loaded ? LobbyPageTexts::noRooms() : LobbyPageTexts::readingLobby() } }));
    }
    // Slots by position: after a refresh the card in slot 3 is the room now third.
    for (qsizetype at = 0; at < static_cast<qsizetype>(state->rooms->size()); ++at) {
        // Positions count from 0. Rooms A, B and C get the keys room-slot:0 to room-slot:2; when A
        // goes, B takes slot 0, C takes slot 1, and slot 2 disappears. The room's own id travels
        // in the payload, so a tap still names the right room.
        items.append({ QStringLiteral("room-slot:") + QString::number(at), QStringLiteral("room"),
            roomCard((*state->rooms)[static_cast<std::size_t>(at)]) });
    }
    // The row exists only while there is a next offset, and stays in place but disabled during a
    // refresh.
    if (state->nextOffset) {
        items.append(lobbyItem(QStringLiteral("more"),
            { { QStringLiteral("label"),
                  state->refreshing ? LobbyPageTexts::loadingMore() : LobbyPageTexts::moreRooms() },
                { QStringLiteral("enabled"), !state->refreshing } }));
    }
    return items;
}

QList<design::KeyedItem> lobbyDetailItems(const LobbyDetailView& view)
{
    const account::lobby::LobbyState* state = view.state;
    QList<design::KeyedItem> items;
    items.append(lobbyItem(QStringLiteral("heading"), { { QStringLiteral("title"), LobbyPageTexts::roomTitle() } }));
    // This error is shown with or without a loaded room. detailError is separate: it is used only
    // in the loading row, when there is no room to show.
    if (state != nullptr && state->error) {
        items.append(lobbyItem(QStringLiteral("error"), { { QStringLiteral("text"), itemText(*state->error) } }));
    }
    if (state == nullptr || state->detail == nullptr) {
        // A failed read uses the same row as a running one, with the error as its text and retry
        // switched on. With no state at all, failed is false and the row says the room is being
        // read.
        const bool failed = state != nullptr && state->detailError;
        items.append(lobbyItem(QStringLiteral("loading"),
            { { QStringLiteral("text"), failed ? itemText(*state->detailError) : LobbyPageTexts::readingRoom() },
                { QStringLiteral("retry"), failed } }));
        return items;
    }
    const core::json::Value& room = *state->detail;
    const bool busy = state->busy;
    // Common condition of every action on the page: the view is active and the session isn't busy.
    const bool acting = view.active && !busy;
    const std::int32_t count = lobbyInt(room, "count");
    const std::int32_t capacity = lobbyInt(room, "capacity");
    const std::string password = lobbyText(room, "password");
    const bool isHost = lobbyFlag(room, "is_host");
    const bool joined = lobbyFlag(room, "joined");
    const bool passwordError = lobbyFlag(room, "password_error");
    QString passwordNote;
    // A note is needed only when the room has a password but its text isn't here. With
    // has_password set and an empty password, the note says it comes after joining, or that it is
    // unreadable if password_error is set; with a password present the note stays empty.
    if (password.empty() && lobbyFlag(room, "has_password")) {
        passwordNote = passwordError ? LobbyPageTexts::passwordUnreadable() : LobbyPageTexts::passwordAfterJoin();
    }
    // The first matching reason wins: busy, then already having a room, then the seats. With 3 of
    // 4 seats taken the label offers joining, with 4 of 4 it says full, and a viewer who has a
    // room is told to leave it first in either case. joinEnabled below repeats these conditions
    // and must change together with them.
    QString joinLabel = busy ? LobbyPageTexts::confirming()
        : state->myRoomId    ? LobbyPageTexts::leaveRoomFirst()
        : count < capacity   ? LobbyPageTexts::join()
                             : LobbyPageTexts::roomFull();
    const core::json::Value host = lobbyHost(room);
    // The role tests the host flag before joined, so a host who also counts as joined is still
    // "host". Editing is stricter than the other actions: it is also off while password_error is
    // set.
    items.append(lobbyItem(QStringLiteral("room"),
        {
            { QStringLiteral("id"), itemText(lobbyText(room, "id")) },
            { QStringLiteral("gameLine"), gameLine(room) },
            { QStringLiteral("title"), itemText(lobbyText(room, "title")) },
            { QStringLiteral("placeLine"),
                itemText(lobbyText(room, "server")) + QStringLiteral(" / ") + itemText(lobbyText(room, "client")) },
            { QStringLiteral("gameRoomLine"), LobbyPageTexts::gameRoomLine(itemText(lobbyText(room, "game_room"))) },
            { QStringLiteral("copyLabel"), view.copied ? LobbyPageTexts::roomCopied() : LobbyPageTexts::copyRoom() },
            { QStringLiteral("note"), itemText(lobbyText(room, "note")) },
            { QStringLiteral("countLine"),
                LobbyPageTexts::countLine(count, capacity, itemText(account::lobby::expiryText(room))) },
            { QStringLiteral("hostLine"), LobbyPageTexts::hostLine(itemText(lobbyText(host, "nickname"))) },
            { QStringLiteral("password"),
                password.empty() ? QString() : LobbyPageTexts::passwordLine(itemText(password)) },
            { QStringLiteral("passwordNote"), passwordNote },
            { QStringLiteral("role"),
                isHost       ? QStringLiteral("host")
                    : joined ? QStringLiteral("member")
                             : QStringLiteral("outsider") },
            { QStringLiteral("editEnabled"), acting && !passwordError },
            { QStringLiteral("actEnabled"), acting },
            { QStringLiteral("joinEnabled"), acting && count < capacity && !state->myRoomId },
            { QStringLiteral("joinLabel"), joinLabel },
        }));
    // Members are matched to the host by id. If the host is "a" and the viewer is the host, row
    // "a" isn't removable and row "b" is; for other viewers no row is. removable says whether the
    // action belongs on the row, removeEnabled whether it can be used right now.
    const std::string hostId = lobbyText(host, "id");
    QVariantList members;
    // The entries are pointers into the room's own data, which the state's detail keeps alive
    // throughout the loop.
    for (const core::json::Value* entry : account::objectsIn(&room, "members")) {
        const core::json::Value& member = *entry;
        const std::string id = lobbyText(member, "id");
        members.append(QVariantMap {
            { QStringLiteral("id"), itemText(id) },
            { QStringLiteral("nickname"), itemText(lobbyText(member, "nickname")) },
            { QStringLiteral("isHost"), id == hostId },
            { QStringLiteral("removable"), id != hostId && isHost },
            { QStringLiteral("removeEnabled"), acting },
        });
    }
    items.append(lobbyItem(QStringLiteral("members"), { { QStringLiteral("members"), members } }));
    return items;
}

QString confirmTitle(const QString& action)
{
    if (action == QStringLiteral("close")) {
        return LobbyPageTexts::closeRoom();
    }
    // A member's id falls through to the removal title, and so does empty text, which is what
    // pending holds while no confirmation is up.
    return action == QStringLiteral("leave") ? LobbyPageTexts::leave() : LobbyPageTexts::removeMember();
}

QString confirmText(const QString& action)
{
    // Leaving and removing a member share one note; only closing has its own.
    return action == QStringLiteral("close") ? LobbyPageTexts::closeNote() : LobbyPageTexts::slotsChangeNote();
}

} // namespace account::ui::lobby
