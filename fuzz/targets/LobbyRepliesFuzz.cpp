// Answers of the play lobby (two pieces cut at a NUL: a page of the room list, then a room's
// document), read as the lobby's pages read them: no member of any shape makes a reader fail, the
// expiry is a time of day, every id reaches a request path as one encoded segment (none for an id
// that cannot be one), and a room loaded into the form keeps the form's limits and gives a body
// only within its rules.
#include "AccountReplies.h"
#include "FuzzTarget.h"

#include "account/FieldReaders.h"
#include "account/lobby/LobbyForm.h"
#include "account/lobby/LobbyReaders.h"
#include "account/lobby/LobbySession.h"
#include "account/lobby/LobbyTexts.h"

#include "core/text/Utf16.h"
#include "core/text/Utf8.h"
#include "core/text/Whitespace.h"

#include <string>
#include <vector>

namespace {

using account::lobby::LobbySession;
using core::json::Value;

// Matches the shape alone: a '0' in it stands for any digit and every other character for itself.
// "12-31 23:59" passes and "12/31 23:59" does not; whether the month or hour exists is not looked
// at.
bool isTimeOfDay(std::string_view text)
{
    // "MM-dd HH:mm"
    constexpr std::string_view shape = "00-00 00:00";
    if (text.size() != shape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // The conditional binds looser than ||, so both digit bounds belong to the '0' branch and
        // the last comparison to the separators.
        if (shape[i] == '0' ? text[i] < '0' || text[i] > '9' : text[i] != shape[i]) {
            return false;
        }
    }
    return true;
}

// Holds a path suffix to '/', the encoded id, then the tail, which is empty when the id ends the
// path.
void checkSuffix(const std::optional<std::string>& suffix, std::string_view id, std::string_view tail)
{
    // An empty id would leave an empty segment, and "." and ".." are resolved away as dot segments
    // in a URL, so none of them can name a room or member.
    if (id.empty() || id == "." || id == "..") {
        fuzz::expect(!suffix, "an id that is no segment reaches no path");
        return;
    }
    fuzz::expect(suffix && suffix->starts_with('/') && suffix->ends_with(tail), "a path of the id");
    // Drops the leading slash and the tail: "/ab/join" with the tail "/join" is 8 long, and 8 - 1
    // - 5 leaves the 2 characters "ab".
    const std::string_view segment = std::string_view(*suffix).substr(1, suffix->size() - 1 - tail.size());
    fuzz::expect(fuzz::isSegmentOf(segment, id), "the id goes into the path as one encoded segment");
}

// The limit counts UTF-16 units while the prefix is compared by bytes. An emoji outside the basic
// plane takes 2 units and 4 bytes; the UTF-8 check catches a cut that falls inside such a
// character.
void checkCut(const std::string& kept, std::string_view given, std::size_t limit)
{
    fuzz::expect(core::text::utf16Length(kept) <= limit, "a field keeps its limit");
    fuzz::expect(given.starts_with(kept) && core::text::isValidUtf8(kept), "a cut field is a whole prefix");
}

void checkRoom(const Value& room)
{
    for (const char* key : { "id", "title", "game", "mode", "server", "client", "game_room", "note", "password" }) {
        fuzz::expect(core::text::isValidUtf8(account::lobby::lobbyText(room, key)), "a room's texts are UTF-8");
    }
    (void)account::lobby::lobbyFlag(room, "has_password");
    (void)account::lobby::lobbyFlag(room, "is_host");
    fuzz::expect(account::lobby::lobbyHost(room).isObject(), "the host is an object");
    fuzz::expect(isTimeOfDay(account::lobby::expiryText(room)), "the expiry is a time of day");
    (void)account::lobby::modeLabel(account::lobby::lobbyText(room, "mode"));
    (void)account::lobby::gameLabel(account::lobby::lobbyText(room, "game"));

    const std::string id = account::lobby::lobbyText(room, "id");
    checkSuffix(LobbySession::roomSuffix(id), id, "");
    checkSuffix(LobbySession::actionSuffix(id, "join"), id, "/join");
    for (const Value* member : account::objectsIn(&room, "members")) {
        const std::string memberId = account::lobby::lobbyText(*member, "id");
        const std::optional<std::string> remove = LobbySession::removeSuffix(id, memberId);
        // Refusal must be exact in both directions: one unusable id is enough for no path, and two
        // usable ones have to give one.
        fuzz::expect(remove.has_value() == (LobbySession::roomSuffix(id) && LobbySession::roomSuffix(memberId)),
            "a removal needs both ids");
        if (remove) {
            // The removal path is split into two suffixes that checkSuffix can judge alone. In
            // "/r1/members/u2/remove" the marker is found at 3, so the first part is "/r1".
            checkSuffix(std::optional(remove->substr(0, remove->find("/members/"))), id, "");
            // Adds 8, one less than the marker's 9 characters, to keep its last slash: 3 + 8
            // starts the rest at "/u2/remove", with the leading slash checkSuffix expects.
            const std::string tail = remove->substr(remove->find("/members/") + 8);
            checkSuffix(std::optional(tail), memberId, "/remove");
        }
    }

    account::lobby::LobbyForm form = account::lobby::LobbyForm::editing(&room, account::lobby::lobbyText(room, "game"));
    fuzz::expect(form.isEditing() && form.revision() == account::lobby::lobbyInt(room, "revision"), "an edited room");
    // Each text goes through its setter in full, so that checkCut below can compare what the form
    // kept with the very text it was given.
    form.setTitle(account::lobby::lobbyText(room, "title"));
    form.setGameRoom(account::lobby::lobbyText(room, "game_room"));
    form.setNote(account::lobby::lobbyText(room, "note"));
    form.setPassword(account::lobby::lobbyText(room, "password"));
    checkCut(form.title(), account::lobby::lobbyText(room, "title"), account::lobby::LobbyForm::TITLE_LIMIT);
    checkCut(form.gameRoom(), account::lobby::lobbyText(room, "game_room"), account::lobby::LobbyForm::GAME_ROOM_LIMIT);
    checkCut(form.note(), account::lobby::lobbyText(room, "note"), account::lobby::LobbyForm::NOTE_LIMIT);
    checkCut(form.password(), account::lobby::lobbyText(room, "password"), account::lobby::LobbyForm::PASSWORD_LIMIT);
    // A form either gives a body or says why not. With a body, capacity, names and field count
    // must hold and no message may be left; without one, the message must be set.
    if (const std::optional<Value> body = form.submit()) {
        const std::optional<std::int32_t> capacity = form.capacity();
        fuzz::expect(capacity && *capacity >= 2 && *capacity <= form.largestCapacity(), "a body within the capacity");
        fuzz::expect(!core::text::isBlank(form.title()) && !core::text::isBlank(form.gameRoom()), "a body with names");
        fuzz::expect(body->members().size() == 9 && !form.validation(), "a body of the nine fields");
    } else {
        fuzz::expect(form.validation() == std::string(account::lobby::kInvalidForm), "else the form's message");
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(lobby_replies)
{
    const std::vector<std::string_view> parts = fuzz::pieces(fuzz::asText(input), 2);
    const Value page = fuzz::accountReply(parts[0], "/v1/lobby/rooms/query", "POST");
    // A page without an items list of objects simply runs no checks here; the second piece is
    // still checked as a room.
    for (const Value* room : account::objectsIn(&page, "items")) {
        checkRoom(*room);
    }
    // The reply is a temporary that lives until checkRoom returns, so the member pointers taken
    // from it stay valid throughout the call.
    checkRoom(fuzz::accountReply(parts[1], "/v1/lobby/rooms/demo-r1", "GET"));
}
