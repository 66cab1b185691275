/*
 * Runs the lobby for one signed-in user: it reads room lists and details, sends room actions and
 * publishes the outcome through change(). Launched jobs run on the io dispatcher, and `mutex_`
 * lets one sync, "more" or write proceed at a time, while a detail read started by open() does not
 * wait for it. Each job notes `generation_` at its start; leaving, returning, a new query and
 * closing raise it, and isCurrent() then tells the job to drop its answer. Cancellation is passed
 * on and never worded as an error.
 */
#include "account/lobby/LobbySession.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/FieldReaders.h"
#include "account/lobby/LobbyReaders.h"
#include "account/lobby/LobbyTexts.h"

#include "core/Failure.h"
#include "core/PathSegment.h"
#include "core/SecureRandom.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <set>
#include <utility>

namespace account::lobby {

namespace {

/// "next_offset" or "my_room" as a primitive, null or missing; an object or array breaks the answer.
const core::json::Value* primitiveMember(const core::json::Value& answer, std::string_view key)
{
    const core::json::Value* value = answer.find(key);
    if (value == nullptr || value->isNull()) {
        return nullptr;
    }
    // readListPage() dereferences the primitive's content without a test and relies on this check.
    core::require(!value->isObject() && !value->isArray());
    return value;
}

} // namespace

LobbySession::LobbySession(AccountService& service, std::string userId, core::Scope& parent, std::string game,
    core::Scope::FailureHandler report)
    : service_(service)
    , userId_(std::move(userId))
    , scope_(parent.child())
    , report_(std::move(report))
    , state_(LobbyState { .game = std::move(game) })
    , requestId_(core::randomUuid())
{
}

// launch() calls shared_from_this(), which throws unless a shared_ptr owns the session, so the
// session is put into one as it is made.
std::shared_ptr<LobbySession> LobbySession::make(AccountService& service, std::string userId, core::Scope& parent,
    std::string game, core::Scope::FailureHandler report)
{
    return std::shared_ptr<LobbySession>(
        new LobbySession(service, std::move(userId), parent, std::move(game), std::move(report)));
}

// Jobs from launch() own the session while they exist, so this runs only after the last of them is
// gone. After an earlier dispose() it does nothing more.
LobbySession::~LobbySession()
{
    dispose();
}

bool LobbySession::isCurrent(std::int32_t generation) const
{
    if (closed_.load() || !active_.load() || generation_.load() != generation) {
        return false;
    }
    // The account can change without a new generation, so the signed-in user is compared as well.
    const AccountState signedIn = service_.state().value();
    return signedIn.user && signedIn.user->id == userId_;
}

void LobbySession::launch(std::function<void(LobbySession&)> body)
{
    // The job holds a shared_ptr, not a bare `this`, so the session outlives a screen that lets go
    // of it in the middle of a request.
    scope_.launch(core::Dispatchers::io(), [self = shared_from_this(), body = std::move(body)] { body(*self); });
}

void LobbySession::setActive(bool active)
{
    // Setting the same value again must not raise the generation, or it would discard the answer
    // of a running job.
    if (closed_.load() || active_.load() == active) {
        return;
    }
    active_.store(active);
    ++generation_;
    if (!active) {
        // The selected id and the rooms stay, so the first sync() after returning reads the detail
        // again.
        change([](LobbyState& s) { s.detail = nullptr; });
    }
}

void LobbySession::closeDetail()
{
    change([](LobbyState& s) {
        s.selectedId.reset();
        s.detail = nullptr;
        s.detailError.reset();
    });
}

// Unlike closeDetail() this keeps the selection, so the next sync() loads the room again; until
// then revisionBody() gives none.
void LobbySession::dropDetail()
{
    change([](LobbyState& s) { s.detail = nullptr; });
}

void LobbySession::dispose()
{
    // The exchange lets exactly one caller do the work below, even when two arrive together.
    if (closed_.exchange(true)) {
        return;
    }
    ++generation_;
    change([](LobbyState& s) {
        s.detail = nullptr;
        s.rooms = std::make_shared<const std::vector<core::json::Value>>();
        s.pages = 0;
    });
    {
        std::lock_guard hold(formMutex_);
        // The remembered form text can hold a room password, so it goes with the session.
        lastForm_.reset();
    }
    scope_.cancel();
}

// Words a failure for the screen and, as a side effect, hands unexpected ones to `report_`. Call
// it once per failure, or the same one is reported twice.
std::string LobbySession::failureText(const std::exception& failure) const
{
    if (const auto* refused = dynamic_cast<const AccountError*>(&failure)) {
        const std::string message = refused->message();
        return message.empty() ? std::string(kUnreachable) : message;
    }
    // An answer that breaks the protocol is worded as the service being out of reach; anything
    // else is a fault of ours.
    if (dynamic_cast<const core::InvalidArgument*>(&failure) == nullptr && report_) {
        report_(std::make_exception_ptr(core::Failure(failure.what())));
    }
    return std::string(kUnreachable);
}

core::json::Value LobbySession::call(
    const std::string& path, std::string_view method, const std::optional<core::json::Value>& body)
{
    core::json::Value answer = service_.request(path, method, body, userId_);
    // Callers look up members directly, so an answer that is not an object is stopped here.
    core::require(answer.isObject());
    return answer;
}

// Lists

LobbySession::ListPage LobbySession::readListPage(const LobbyState& query, std::int32_t offset)
{
    core::json::Value body = core::json::Value::object();
    body.set("game", core::json::Value::string(query.game));
    body.set("search", core::json::Value::string(query.search));
    body.set("offset", core::json::Value::number(offset));
    const core::json::Value answer = call(std::string(ROOMS_PATH) + "/query", "POST", body);
    ListPage page;
    for (const core::json::Value* item : objectsIn(&answer, "items")) {
        page.items.push_back(*item);
    }
    if (const core::json::Value* value = primitiveMember(answer, "next_offset")) {
        const std::optional<std::int64_t> whole = core::json::parseWholeNumber(*core::json::primitiveContent(*value));
        // A negative, fractional or too large offset counts as no further page.
        if (whole && *whole >= 0 && *whole <= INT32_MAX) {
            page.next = static_cast<std::int32_t>(*whole);
        }
    }
    if (const core::json::Value* value = primitiveMember(answer, "my_room")) {
        page.mine = std::string(*core::json::primitiveContent(*value));
    }
    return page;
}

// Reads pages and swaps them into the state in one change. Callers hold `mutex_` and handle what
// it throws; on a failure the rooms on screen stay untouched, because nothing is published before
// all pages are in.
void LobbySession::fetchList(bool more)
{
    const std::int32_t generation = generation_.load();
    // One snapshot serves every page, so all of them are asked with the same game and search text.
    const LobbyState before = state_.value();
    std::vector<ListPage> pages;
    if (more) {
        if (!before.nextOffset) {
            return;
        }
        pages.push_back(readListPage(before, *before.nextOffset));
    } else {
        // The pages that "more" added are read again too, so a poll neither drops them nor leaves
        // them stale.
        const auto held = static_cast<std::size_t>(std::max(before.pages, 1));
        std::optional<std::int32_t> offset = 0;
        // With three pages held it reads offset 0 and follows next_offset twice. If the second
        // page names no successor it stops there, and the state then counts two pages. `held` is
        // at least 1, so `pages` has a first and a last element below.
        while (offset && pages.size() < held) {
            pages.push_back(readListPage(before, *offset));
            offset = pages.back().next;
            // Checked after every page, so an outdated refresh does not go on to request the rest.
            if (!isCurrent(generation)) {
                return;
            }
        }
    }
    if (!isCurrent(generation)) {
        return;
    }
    change([&](LobbyState& s) {
        // A room already on screen keeps its place; one repeated by a later page is dropped.
        std::vector<core::json::Value> rooms = more ? *s.rooms : pages.front().items;
        // Offsets shift when rooms come or go between two requests, so pages can overlap: A, B
        // followed by B, C gives A, B, C.
        std::set<std::string> seen;
        for (const core::json::Value& room : rooms) {
            seen.insert(lobbyText(room, "id"));
        }
        // On a refresh page 0 is already the start of `rooms`; for "more" the start is the old
        // list, and its one new page has index 0.
        for (std::size_t at = more ? 0 : 1; at < pages.size(); ++at) {
            for (const core::json::Value& room : pages[at].items) {
                if (seen.insert(lobbyText(room, "id")).second) {
                    rooms.push_back(room);
                }
            }
        }
        s.rooms = std::make_shared<const std::vector<core::json::Value>>(std::move(rooms));
        s.pages = more ? s.pages + 1 : static_cast<std::int32_t>(pages.size());
        // Taken from the last page read, as the next "more" has to go on from there.
        s.nextOffset = pages.back().next;
        s.myRoomId = pages.back().mine;
        s.loaded = true;
        s.error.reset();
    });
}

// Loads the selected room. Its failures end here as `detailError` and only cancellation leaves it,
// so callers need not handle a failed request.
void LobbySession::readDetail()
{
    const std::optional<std::string> id = state_.value().selectedId;
    if (!id) {
        return;
    }
    const std::int32_t generation = generation_.load();
    // Another room may be opened while the request runs; comparing the id keeps a late answer from
    // showing under the wrong selection.
    const auto applies = [&] { return isCurrent(generation) && state_.value().selectedId == id; };
    try {
        std::optional<std::string> segment;
        try {
            // The id becomes part of the path, so it has to pass through pathSegment() first.
            segment = core::pathSegment(*id);
        } catch (const core::InvalidArgument&) {
            // A room without a usable id cannot be read; it is not the service's failure.
            if (applies()) {
                change([](LobbyState& s) {
                    s.detail = nullptr;
                    s.detailError = std::string(kUnreachable);
                });
            }
            return;
        }
        core::json::Value answer = call(std::string(ROOMS_PATH) + "/" + *segment, "GET", std::nullopt);
        if (applies()) {
            auto room = std::make_shared<const core::json::Value>(std::move(answer));
            change([&](LobbyState& s) {
                s.detail = room;
                s.detailError.reset();
            });
        }
    } catch (const core::Cancelled&) {
        throw;
    } catch (const std::exception& failure) {
        if (applies()) {
            const std::string text = failureText(failure);
            change([&](LobbyState& s) {
                s.detail = nullptr;
                s.detailError = text;
            });
        }
    }
}

// Refreshes the list and then the open detail. It does nothing while the session is closed,
// inactive or busy, or after the service has denied the list.
void LobbySession::sync()
{
    core::FairMutex::Guard hold(mutex_);
    if (closed_.load() || !active_.load() || state_.value().busy || !listEnabled_.load()) {
        return;
    }
    const std::int32_t generation = generation_.load();
    change([](LobbyState& s) { s.refreshing = true; });
    // Called on the normal way out and on cancellation, so the refresh sign does not stay on; a
    // closed session's state is left alone.
    const auto finish = [this] {
        if (!closed_.load()) {
            change([](LobbyState& s) { s.refreshing = false; });
        }
    };
    try {
        fetchList(false);
        if (state_.value().selectedId) {
            readDetail();
        }
    } catch (const core::Cancelled&) {
        finish();
        throw;
    } catch (const std::exception& failure) {
        if (isCurrent(generation)) {
            const std::string text = failureText(failure);
            const auto* refused = dynamic_cast<const AccountError*>(&failure);
            const bool denied = refused != nullptr && (refused->status() == 401 || refused->status() == 403);
            if (denied) {
                // After a 401 or 403, later polls return at the top without a request until
                // refresh() enables the list again. Other failures keep the rooms on screen.
                listEnabled_.store(false);
            }
            change([&](LobbyState& s) {
                s.error = text;
                if (denied) {
                    s.rooms = std::make_shared<const std::vector<core::json::Value>>();
                    s.pages = 0;
                    s.detail = nullptr;
                    s.myRoomId.reset();
                }
            });
        }
    }
    finish();
}

// Appends the next page. When the state has no next offset, fetchList() returns without a request.
void LobbySession::moreJob()
{
    core::FairMutex::Guard hold(mutex_);
    if (closed_.load() || !active_.load() || state_.value().busy) {
        return;
    }
    const std::int32_t generation = generation_.load();
    change([](LobbyState& s) { s.refreshing = true; });
    try {
        fetchList(true);
    } catch (const core::Cancelled&) {
        if (!closed_.load()) {
            change([](LobbyState& s) { s.refreshing = false; });
        }
        throw;
    } catch (const std::exception& failure) {
        if (isCurrent(generation)) {
            const std::string text = failureText(failure);
            change([&](LobbyState& s) { s.error = text; });
        }
    }
    if (!closed_.load()) {
        change([](LobbyState& s) { s.refreshing = false; });
    }
}

// Launchers

void LobbySession::open(std::string id)
{
    // The selection is set before the launch, because readDetail() takes the id from the state.
    // The old detail goes at once, so it is not shown for the new room.
    change([&](LobbyState& s) {
        s.selectedId = id;
        s.detail = nullptr;
        s.detailError.reset();
    });
    launch([](LobbySession& self) { self.readDetail(); });
}

void LobbySession::refresh()
{
    // An explicit refresh lifts the stop that a denied list has set; poll() does not.
    listEnabled_.store(true);
    launch([](LobbySession& self) { self.sync(); });
}

void LobbySession::more()
{
    launch([](LobbySession& self) { self.moreJob(); });
}

void LobbySession::poll(std::function<void()> done)
{
    launch([done = std::move(done)](LobbySession& self) {
        // Posting from a destructor makes `done` run on the main dispatcher whether sync() works,
        // returns early or throws, so a caller that waits for it to plan the next poll is not left
        // hanging.
        struct Done {
            std::function<void()> call;
            ~Done() { core::Dispatchers::main().post(std::move(call)); }
        } after { done };
        self.sync();
    });
}

void LobbySession::applyQuery(std::string game, std::string_view search)
{
    // While a write runs, the new query is dropped and not queued.
    if (state_.value().busy) {
        return;
    }
    // Raised before the state changes, so pages still under way for the old query are not merged
    // into the new one.
    ++generation_;
    // Trimmed before it is cut, so leading spaces do not use up the limit.
    const std::string applied(core::text::utf16Prefix(core::text::trim(search), SEARCH_LIMIT));
    change([&](LobbyState& s) {
        s.game = game;
        s.search = applied;
        s.nextOffset.reset();
        // With the count at 0 the refresh reads a single page, however many the old query had. The
        // old rooms stay on screen until it arrives.
        s.pages = 0;
    });
    refresh();
}

// Room actions

std::optional<std::string> LobbySession::roomSuffix(std::string_view roomId)
{
    // An empty id would put "//join" into the path; "." and ".." would be read as steps.
    if (roomId.empty() || roomId == "." || roomId == "..") {
        return std::nullopt;
    }
    return "/" + core::pathSegment(roomId);
}

std::optional<std::string> LobbySession::actionSuffix(std::string_view roomId, std::string_view action)
{
    std::optional<std::string> suffix = roomSuffix(roomId);
    return suffix ? std::optional(*suffix + "/" + std::string(action)) : std::nullopt;
}

std::optional<std::string> LobbySession::removeSuffix(std::string_view roomId, std::string_view memberId)
{
    const std::optional<std::string> room = roomSuffix(roomId);
    const std::optional<std::string> member = roomSuffix(memberId);
    if (!room || !member) {
        return std::nullopt;
    }
    // The member part brings its own slash: ids r1 and u2, if pathSegment() leaves them as they
    // are, give "/r1/members/u2/remove".
    return *room + "/members" + *member + "/remove";
}

std::optional<core::json::Value> LobbySession::revisionBody() const
{
    // The copied pointer keeps the room alive if another job replaces the detail meanwhile.
    const std::shared_ptr<const core::json::Value> room = state_.value().detail;
    if (room == nullptr) {
        return std::nullopt;
    }
    core::json::Value body = core::json::Value::object();
    body.set("revision", core::json::Value::number(lobbyInt(*room, "revision")));
    return body;
}

// Sends one room action and then reads the list again. True means the service accepted the action,
// even if the list could not be refreshed. False covers a call that was not sent, a failure and an
// answer that came too late, so it does not prove that the service changed nothing.
bool LobbySession::write(
    const std::string& suffix, const std::optional<core::json::Value>& body, std::string_view method)
{
    core::FairMutex::Guard hold(mutex_);
    // Tested after the lock is held, since the session may have been closed or left while this
    // waited for a running sync.
    if (state_.value().busy || closed_.load() || !active_.load()) {
        return false;
    }
    change([](LobbyState& s) {
        // applyQuery() does not take `mutex_`; this flag is what keeps it out during the action.
        s.busy = true;
        s.error.reset();
        s.detailError.reset();
    });
    const std::int32_t generation = generation_.load();
    const auto idle = [this] {
        if (!closed_.load()) {
            change([](LobbyState& s) { s.busy = false; });
        }
    };
    try {
        core::json::Value answer;
        try {
            answer = call(std::string(ROOMS_PATH) + suffix, method, body);
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::exception& failure) {
            if (!isCurrent(generation)) {
                idle();
                return false;
            }
            const std::string text = failureText(failure);
            change([&](LobbyState& s) {
                // The failure may mean that the room has changed, so the detail with its revision
                // is dropped and read again below.
                s.detail = nullptr;
                s.error = text;
            });
            // Show what the service holds now; the action's message stays unless a read fails
            // with its own.
            try {
                fetchList(false);
                if (state_.value().selectedId) {
                    readDetail();
                }
            } catch (const core::Cancelled&) {
                throw;
            } catch (const std::exception&) {
            }
            if (isCurrent(generation)) {
                // A successful fetchList() clears `error`, so the action's message has to be put
                // back afterwards.
                change([&](LobbyState& s) {
                    if (!s.error) {
                        s.error = text;
                    }
                });
            }
            idle();
            return false;
        }
        if (!isCurrent(generation)) {
            idle();
            return false;
        }
        // Read before the move below empties `answer`.
        const std::string id = lobbyText(answer, "id");
        auto room = std::make_shared<const core::json::Value>(std::move(answer));
        change([&](LobbyState& s) {
            s.detail = nullptr;
            // An answer without an id is not a room to show; the detail is then left empty.
            if (!id.empty()) {
                s.detail = room;
                s.selectedId = id;
            }
        });
        try {
            fetchList(false);
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::exception& failure) {
            // Called only for its report; the reader gets the fixed text, because the action
            // itself went through.
            static_cast<void>(failureText(failure));
            change([](LobbyState& s) { s.error = std::string(kListNotRefreshed); });
        }
        idle();
        return true;
    } catch (const core::Cancelled&) {
        // Without this a cancelled action would leave the session busy, and later queries and
        // actions would be refused.
        idle();
        throw;
    }
}

// Creates a room or changes the selected one. An edit needs a revision and a usable selected id,
// or nothing is sent; a new room carries a request id instead.
bool LobbySession::save(const core::json::Value& form, std::optional<std::int32_t> revision, bool editing)
{
    const std::optional<std::string> selected = state_.value().selectedId;
    std::optional<std::string> suffix;
    if (editing) {
        if (!revision || !selected) {
            return false;
        }
        suffix = roomSuffix(*selected);
        if (!suffix) {
            return false;
        }
    }
    core::json::Value body = core::json::Value::object();
    for (const core::json::Member& member : form.members()) {
        body.set(member.key, member.value);
    }
    std::string requestId;
    if (editing) {
        body.set("revision", core::json::Value::number(*revision));
    } else {
        std::lock_guard hold(formMutex_);
        const std::string text = form.toText();
        // Sending the same form again after a failure keeps its request id, while any changed
        // field brings a new one. An empty `lastForm_` differs from every text, so the first
        // attempt always draws an id.
        if (lastForm_ != text) {
            lastForm_ = text;
            requestId_ = core::randomUuid();
        }
        requestId = requestId_;
        body.set("request_id", core::json::Value::string(requestId));
    }
    // `formMutex_` is already released here, so dispose() does not have to wait for the network.
    const bool saved = editing ? write(*suffix, body, "PUT") : write("", body, "POST");
    if (saved) {
        std::lock_guard hold(formMutex_);
        // The form is done with, so creating an equal room later counts as a new request with an
        // id of its own.
        lastForm_.reset();
        requestId_ = core::randomUuid();
    }
    return saved;
}

} // namespace account::lobby
