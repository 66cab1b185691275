// The fake account service's play lobby: rooms kept in memory, shown to each viewer as the
// service shows them.
#include "support/FakeAccountService.h"

#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <algorithm>
#include <chrono>

namespace testing_support {

namespace {

using core::json::Value;

constexpr std::string_view kLobbyRooms = "/v1/lobby/rooms";

const Reply kLobbyUnauthorised = jsonReply(401, R"({"detail":"请重新登录"})");
// Answers an unknown room as well as an unknown action on a known one.
const Reply kLobbyNotFound = jsonReply(404, R"({"detail":"房间不存在或已关闭"})");
// Sent when the revision in the request is not the room's current one.
const Reply kLobbyStale = jsonReply(409, R"({"detail":"房间已更新，请刷新后重试"})");
const Reply kLobbyInvalid = jsonReply(400, R"({"detail":"请求无效"})");

// Text of one member, empty when it is missing; fill relies on this to notice a missing title or
// game room.
std::string lobbyTextOf(const Value& object, std::string_view name)
{
    const Value* value = object.isObject() ? object.find(name) : nullptr;
    const auto content = value != nullptr ? core::json::primitiveContent(*value) : std::nullopt;
    return content ? std::string(*content) : std::string();
}

// Accepts JSON numbers only, so "5" in quotes gives no value. Unlike the text helper it keeps a
// missing member apart from a real value, which the capacity and revision checks need.
std::optional<std::int64_t> lobbyNumberOf(const Value& object, std::string_view name)
{
    const Value* value = object.isObject() ? object.find(name) : nullptr;
    return value != nullptr && value->isNumber() ? core::json::parseWholeNumber(value->literal()) : std::nullopt;
}

/// `segment` with its percent-escapes lobbyDecoded.
std::string lobbyDecoded(std::string_view segment)
{
    std::string out;
    for (std::size_t at = 0; at < segment.size(); ++at) {
        // An escape needs two more characters after the percent sign; a shorter tail such as "%4"
        // is copied unchanged.
        if (segment[at] == '%' && at + 2 < segment.size()) {
            out += static_cast<char>(std::stoi(std::string(segment.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            out += segment[at];
        }
    }
    return out;
}

/// The path after "/v1/lobby/rooms/", split at "/" and lobbyDecoded.
std::vector<std::string> lobbySegmentsOf(std::string_view path)
{
    std::vector<std::string> parts;
    // For example "/v1/lobby/rooms/room-3/members/u1/remove" gives "room-3", "members", "u1" and
    // "remove". Decoding follows the split, so an encoded slash, %2F, stays inside its segment.
    // The path must begin with kLobbyRooms.
    std::string_view rest = path.substr(kLobbyRooms.size());
    while (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
        const std::size_t end = rest.find('/');
        parts.push_back(lobbyDecoded(rest.substr(0, end)));
        // The slash is left at the front because the loop condition looks for it.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    return parts;
}

std::int64_t lobbyNowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool lobbyContains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// The rooms and the answers about them. The first member of a room is its host, and create, leave
// and members/remove keep it that way. Changes raise a room's revision, which the host must send
// back to edit, extend, close or remove a member. The methods take no lock; the request handler
// holds mutex_ around them.
struct FakeAccountService::Lobby {
    LobbyScript script;
    std::vector<LobbyRoom> rooms;
    // Maps the request_id of a create to the room it made, so that a repeated request can be
    // recognised.
    std::map<std::string, std::string> created;
    // Counts up and is not turned back when a room closes, so a later room does not take over a
    // closed one's number.
    std::size_t serial = 0;

    // Points into rooms, so it is no longer valid once a room is inserted or erased.
    LobbyRoom* find(const std::string& id)
    {
        const auto found
            = std::find_if(rooms.begin(), rooms.end(), [&](const LobbyRoom& room) { return room.id == id; });
        return found != rooms.end() ? &*found : nullptr;
    }

    // The room the viewer belongs to, as host or guest, or null. create and join use it to hold an
    // account to one room at a time.
    [[nodiscard]] const LobbyRoom* roomOf(const std::string& viewer) const
    {
        for (const LobbyRoom& room : rooms) {
            for (const auto& member : room.members) {
                if (member.first == viewer) {
                    return &room;
                }
            }
        }
        return nullptr;
    }

    // Falls back to the email when the script names no nickname for the account.
    [[nodiscard]] std::string nickname(const Account& account) const
    {
        const auto found = script.nicknames.find(account.id);
        return found != script.nicknames.end() ? found->second : account.email;
    }

    // Renders a room as one viewer sees it: is_host, joined and the password depend on who asks,
    // so the result for one viewer must not be reused for another.
    [[nodiscard]] static Value view(const LobbyRoom& room, const std::string& viewer)
    {
        const bool isHost = !room.members.empty() && room.members.front().first == viewer;
        const bool joined = std::any_of(
            room.members.begin(), room.members.end(), [&](const auto& member) { return member.first == viewer; });
        Value object = Value::object();
        object.set("id", Value::string(room.id));
        object.set("title", Value::string(room.title));
        object.set("game", Value::string(room.game));
        object.set("mode", Value::string(room.mode));
        object.set("server", Value::string(room.server));
        object.set("client", Value::string(room.client));
        object.set("game_room", Value::string(room.gameRoom));
        object.set("note", Value::string(room.note));
        // Only members see the password, and not while it is marked as wrong. Others learn from
        // has_password that there is one.
        object.set("password", Value::string(joined && !room.passwordError ? room.password : ""));
        object.set("has_password", Value::boolean(!room.password.empty()));
        object.set("password_error", Value::boolean(room.passwordError));
        object.set("capacity", Value::number(room.capacity));
        object.set("count", Value::number(static_cast<std::int64_t>(room.members.size())));
        object.set("expires", Value::number(room.expires));
        Value host = Value::object();
        if (!room.members.empty()) {
            host.set("id", Value::string(room.members.front().first));
            host.set("nickname", Value::string(room.members.front().second));
        }
        object.set("host", std::move(host));
        Value members = Value::array();
        for (const auto& [id, nickname] : room.members) {
            Value member = Value::object();
            member.set("id", Value::string(id));
            member.set("nickname", Value::string(nickname));
            members.append(std::move(member));
        }
        object.set("members", std::move(members));
        object.set("is_host", Value::boolean(isHost));
        object.set("joined", Value::boolean(joined));
        object.set("revision", Value::number(room.revision));
        return object;
    }

    [[nodiscard]] Reply query(const Value& body, const std::string& viewer) const
    {
        const std::string game = lobbyTextOf(body, "game");
        const std::string search = lobbyTextOf(body, "search");
        // A negative offset is raised to 0 here, before the cast to an unsigned type would turn it
        // into a huge index.
        const std::int64_t offset = std::max<std::int64_t>(lobbyNumberOf(body, "offset").value_or(0), 0);
        std::vector<const LobbyRoom*> matching;
        for (const LobbyRoom& room : rooms) {
            const std::string host = room.members.empty() ? std::string() : room.members.front().second;
            // "all" switches the game filter off. The search is case-sensitive and looks at the
            // title, the game room and the host's nickname; an empty search matches everything.
            if ((game == "all" || game == room.game)
                && (search.empty() || lobbyContains(room.title, search) || lobbyContains(room.gameRoom, search)
                    || lobbyContains(host, search))) {
                matching.push_back(&room);
            }
        }
        Value items = Value::array();
        const auto from = static_cast<std::size_t>(offset);
        // With five matches and a page size of 2, offset 2 shows the third and fourth and gives
        // next_offset 4; offset 4 shows the fifth and gives null. An offset past the end gives an
        // empty page.
        for (std::size_t at = from; at < matching.size() && at < from + script.pageSize; ++at) {
            items.append(view(*matching[at], viewer));
        }
        Value page = Value::object();
        page.set("items", std::move(items));
        const std::size_t next = from + script.pageSize;
        page.set(
            "next_offset", next < matching.size() ? Value::number(static_cast<std::int64_t>(next)) : Value::null());
        // Looked up among all rooms, so the viewer's own room is reported even when the filters
        // leave it out.
        const LobbyRoom* mine = roomOf(viewer);
        page.set("my_room", mine != nullptr ? Value::string(mine->id) : Value::null());
        return jsonReply(200, page.toText());
    }

    /// The room from a create or edit body; false when a field is missing or out of bounds.
    static bool fill(LobbyRoom& room, const Value& body)
    {
        // The fields are written before they are checked, so after a false result the room is
        // partly overwritten. Callers pass a copy or a new room that they can drop.
        room.game = lobbyTextOf(body, "game");
        room.mode = lobbyTextOf(body, "mode");
        room.server = lobbyTextOf(body, "server");
        room.client = lobbyTextOf(body, "client");
        room.title = lobbyTextOf(body, "title");
        room.gameRoom = lobbyTextOf(body, "game_room");
        room.note = lobbyTextOf(body, "note");
        room.password = lobbyTextOf(body, "password");
        const std::optional<std::int64_t> capacity = lobbyNumberOf(body, "capacity");
        // Capacities from 2 to 32 are accepted, both ends included; a title and a game room are
        // required.
        if (!capacity || *capacity < 2 || *capacity > 32 || room.title.empty() || room.gameRoom.empty()) {
            return false;
        }
        room.capacity = *capacity;
        return true;
    }

    // Handles requests on one existing room. parts holds the room id, then the action if there is
    // one. Branches that refuse return before touching the room, and those that change it raise
    // its revision.
    [[nodiscard]] Reply act(
        const std::string& method, const std::vector<std::string>& parts, const Value& body, const Account& viewer)
    {
        LobbyRoom* room = parts.empty() ? nullptr : find(parts[0]);
        if (room == nullptr) {
            return kLobbyNotFound;
        }
        // Relies on the room having at least one member, so rooms given in a script must bring
        // their host.
        const bool isHost = room->members.front().first == viewer.id;
        const auto memberAt = [&](const std::string& id) {
            return std::find_if(
                room->members.begin(), room->members.end(), [&](const auto& member) { return member.first == id; });
        };
        // A missing revision compares unequal to a number, so it counts as stale.
        const auto fresh = [&] { return lobbyNumberOf(body, "revision") == room->revision; };
        if (method == "GET" && parts.size() == 1) {
            return jsonReply(200, view(*room, viewer.id).toText());
        }
        if (method == "PUT" && parts.size() == 1) {
            if (!isHost) {
                return jsonReply(403, R"({"detail":"只有房主可以编辑房间"})");
            }
            if (!fresh()) {
                return kLobbyStale;
            }
            // The edit is tried on a copy, so a refused one leaves the room as it was. Game and
            // server have to stay the same.
            LobbyRoom edited = *room;
            if (!fill(edited, body) || edited.game != room->game || edited.server != room->server) {
                return kLobbyInvalid;
            }
            *room = edited;
            ++room->revision;
            return jsonReply(200, view(*room, viewer.id).toText());
        }
        if (method != "POST") {
            return kLobbyInvalid;
        }
        // Two segments give the plain action, such as "join"; four give "members/remove", with the
        // member's id in between. Other lengths give no action and end in the 404 below.
        const std::string action = parts.size() == 2 ? parts[1] : parts.size() == 4 ? parts[1] + "/" + parts[3] : "";
        if (action == "join") {
            // Also refuses someone who is already in this very room, so a member cannot be listed
            // twice.
            if (roomOf(viewer.id) != nullptr) {
                return jsonReply(409, R"({"detail":"你已在其他房间中，请先退出"})");
            }
            if (static_cast<std::int64_t>(room->members.size()) >= room->capacity) {
                return jsonReply(409, R"({"detail":"名额已满"})");
            }
            room->members.emplace_back(viewer.id, nickname(viewer));
        } else if (action == "leave") {
            // If the host could leave, the next member would move to the front and become host.
            if (isHost) {
                return jsonReply(409, R"({"detail":"房主请直接关闭房间"})");
            }
            const auto member = memberAt(viewer.id);
            if (member == room->members.end()) {
                return jsonReply(409, R"({"detail":"你不在这个房间中"})");
            }
            room->members.erase(member);
        } else if (action == "extend" || action == "close" || action == "members/remove") {
            if (!isHost) {
                return jsonReply(403, R"({"detail":"只有房主可以这样做"})");
            }
            if (!fresh()) {
                return kLobbyStale;
            }
            if (action == "extend") {
                // Adds two hours to the present expiry, not to the current time: 1000 becomes
                // 8200.
                room->expires += 7200;
            } else if (action == "close") {
                // The view has to be taken before the erase, which leaves the room pointer
                // invalid. Returning here also skips the revision step at the end.
                Value closed = view(*room, viewer.id);
                closed.set("state", Value::string("closed"));
                rooms.erase(rooms.begin() + (room - rooms.data()));
                return jsonReply(200, closed.toText());
            } else {
                const auto member = memberAt(parts[2]);
                // The first member is the host, who cannot be removed this way.
                if (member == room->members.end() || member == room->members.begin()) {
                    return jsonReply(409, R"({"detail":"成员不在房间中"})");
                }
                room->members.erase(member);
            }
        } else {
            return kLobbyNotFound;
        }
        // Shared end of join, leave, extend and remove. The view is made afterwards, so someone
        // who has just left gets joined as false and no password.
        ++room->revision;
        return jsonReply(200, view(*room, viewer.id).toText());
    }

    // Makes a room with the viewer as its host and first member.
    [[nodiscard]] Reply create(const Value& body, const Account& viewer)
    {
        const std::string requestId = lobbyTextOf(body, "request_id");
        if (requestId.empty()) {
            return kLobbyInvalid;
        }
        // Must come before the membership check: the first request made the viewer a member, so
        // its repeat would otherwise be refused with 409. If that room has closed since, a new one
        // is made and takes over the request_id.
        if (const auto earlier = created.find(requestId); earlier != created.end()) {
            if (LobbyRoom* room = find(earlier->second)) {
                return jsonReply(200, view(*room, viewer.id).toText());
            }
        }
        if (roomOf(viewer.id) != nullptr) {
            return jsonReply(409, R"({"detail":"你已在其他房间中，请先退出"})");
        }
        LobbyRoom room;
        if (!fill(room, body)) {
            return kLobbyInvalid;
        }
        // Numbered only after the body has passed, so a refused request uses up no id.
        room.id = "room-" + std::to_string(++serial);
        room.expires = lobbyNowSeconds() + 7200;
        room.members.emplace_back(viewer.id, nickname(viewer));
        // Put at the front so that queries list the newest room first. A copy goes in, and the
        // local room is still whole for the reply.
        rooms.insert(rooms.begin(), room);
        created[requestId] = room.id;
        return jsonReply(200, view(room, viewer.id).toText());
    }
};

void FakeAccountService::serveLobby(LobbyScript script)
{
    std::shared_ptr<Lobby> lobby;
    {
        std::lock_guard hold(mutex_);
        lobby_ = std::make_shared<Lobby>();
        // The rooms are taken out before the rest of the script is moved. From here on the live
        // list is lobby_->rooms, not the one in the script.
        lobby_->rooms = std::move(script.rooms);
        lobby_->script = std::move(script);
        lobby = lobby_;
    }
    const auto handle = [this, lobby](const RecordedRequest& request) -> Reply {
        // Asked before the lock is taken and before the bearer is checked, so a script can stall
        // or replace any lobby answer without holding up other requests.
        if (lobby->script.intercept) {
            if (std::optional<Reply> answer = lobby->script.intercept(request)) {
                return *answer;
            }
        }
        std::lock_guard hold(mutex_);
        const Account* viewer = bearer(request);
        if (viewer == nullptr) {
            return kLobbyUnauthorised;
        }
        Value body;
        // Requests without a body, such as a GET, go on with a default value, from which the
        // helpers read no members.
        if (!request.body.empty()) {
            try {
                body = core::json::parse(request.body);
            } catch (const std::exception&) {
                return kLobbyInvalid;
            }
        }
        if (request.path == std::string(kLobbyRooms) + "/query" && request.method == "POST") {
            return lobby->query(body, viewer->id);
        }
        if (request.path == kLobbyRooms && request.method == "POST") {
            return lobby->create(body, *viewer);
        }
        // Whatever is neither a query nor a create is taken as a request on one room.
        return lobby->act(request.method, lobbySegmentsOf(request.path), body, *viewer);
    };
    server_.on("POST", std::string(kLobbyRooms), handle);
    server_.on("POST", std::string(kLobbyRooms) + "/query", handle);
    // The prefix also covers the query path, but handle goes by the path itself, so both routes
    // lead to the same answer.
    for (const char* method : { "GET", "POST", "PUT" }) {
        server_.onPrefix(method, std::string(kLobbyRooms) + "/", handle);
    }
}

// Returns a copy taken under the lock, or an empty list when serveLobby has not been called.
std::vector<FakeAccountService::LobbyRoom> FakeAccountService::lobbyRooms() const
{
    std::lock_guard hold(mutex_);
    return lobby_ ? lobby_->rooms : std::vector<LobbyRoom>();
}

} // namespace testing_support

namespace testing_support {

// Hands out tickets that checkTicket later accepts. With ticketJson set, that text is the answer
// for a signed-in caller: the challenge is not looked at and nothing is added to tickets_.
void FakeAccountService::serveCommunityTickets(std::optional<std::string> ticketJson)
{
    server_.on("POST", "/v1/me/community/ticket", [this, ticketJson](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        if (bearer(request) == nullptr) {
            return kLobbyUnauthorised;
        }
        if (ticketJson) {
            return jsonReply(200, *ticketJson);
        }
        Value body;
        try {
            body = core::json::parse(request.body);
        } catch (const std::exception&) {
            return kLobbyInvalid;
        }
        if (lobbyTextOf(body, "challenge").size() != 43) {
            return kLobbyInvalid;
        }
        // 43 characters of the base64url alphabet, new each time.
        std::string ticket = "T" + std::to_string(++serial_);
        // Fills up with x to the full length, so serial 7 gives "T7" and 41 x's. The digits end
        // where the x's begin, so different serials cannot give the same ticket.
        ticket.append(43 - ticket.size(), 'x');
        tickets_.insert(ticket);
        Value reply = Value::object();
        reply.set("ticket", Value::string(ticket));
        return jsonReply(200, reply.toText());
    });
}

bool FakeAccountService::checkTicket(const std::string& ticket)
{
    std::lock_guard hold(mutex_);
    // Erasing is the check: it reports 1 for a ticket still on file, so a ticket passes once and
    // fails the second time.
    return tickets_.erase(ticket) == 1;
}

} // namespace testing_support
