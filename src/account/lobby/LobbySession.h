#pragma once

#include "core/async/FairMutex.h"
#include "core/async/Scope.h"
#include "core/async/StateFlow.h"
#include "core/json/Value.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace account {
class AccountService;
}

namespace account::lobby {

/// What the lobby pages show of one session; replaced whole on every change.
struct LobbyState {
    /// The rooms of the list, in answer order, as the service sent them. Never null.
    std::shared_ptr<const std::vector<core::json::Value>> rooms
        = std::make_shared<const std::vector<core::json::Value>>();
    /// The opened room as last read; null while none is loaded.
    std::shared_ptr<const core::json::Value> detail;
    std::optional<std::string> selectedId;
    /// The room the user is in, from the last list answer.
    std::optional<std::string> myRoomId;
    /// "all", "djmax" or "osu".
    std::string game;
    std::string search;
    std::optional<std::int32_t> nextOffset;
    /// How many list pages `rooms` holds: a sync reads that many again.
    std::int32_t pages = 0;
    bool refreshing = false;
    bool busy = false;
    bool loaded = false;
    std::optional<std::string> error;
    std::optional<std::string> detailError;

    friend bool operator==(const LobbyState&, const LobbyState&) = default;
};

/// The play lobby of one signed-in account: the room list with its filters, the opened room, and
/// every call of the lobby's part of the account service. Nothing is pushed: the page polls
/// sync() and every action reads again what it changed.
///
/// Launchers return at once and run their work as jobs of the session's scope on a worker; the
/// blocking operations (sync, readDetail, write, save) run on a worker only. List reads and room
/// actions run one at a time under one mutex. Every operation remembers the generation it started
/// in and applies its answer only while the session is still current for it: not disposed,
/// active, the same generation, and its account still the one signed in.
class LobbySession : public std::enable_shared_from_this<LobbySession> {
public:
    static constexpr std::string_view ROOMS_PATH = "/v1/lobby/rooms";
    static constexpr std::size_t SEARCH_LIMIT = 100;

    /// `service` and `parent` outlive the session; `game` is the list's first game filter. `report`
    /// gets failures that no lobby text names (they show the lobby's general text).
    [[nodiscard]] static std::shared_ptr<LobbySession> make(AccountService& service, std::string userId,
        core::Scope& parent, std::string game, core::Scope::FailureHandler report = {});
    ~LobbySession();
    LobbySession(const LobbySession&) = delete;
    LobbySession& operator=(const LobbySession&) = delete;

    [[nodiscard]] const core::StateFlow<LobbyState>& state() const { return state_; }
    [[nodiscard]] const std::string& userId() const { return userId_; }
    [[nodiscard]] std::int32_t generation() const { return generation_.load(); }
    [[nodiscard]] bool active() const { return active_.load(); }
    [[nodiscard]] bool closed() const { return closed_.load(); }
    [[nodiscard]] bool listEnabled() const { return listEnabled_.load(); }
    [[nodiscard]] bool isCurrent(std::int32_t generation) const;
    /// The scope the session's jobs run in; views make their own children of it.
    [[nodiscard]] core::Scope& scope() { return scope_; }

    // What the page changes directly.

    /// The page is in front, the lobby allowed and the window started. Each change is a new
    /// generation; becoming inactive also drops the opened room, so it is read again on return.
    void setActive(bool active);
    /// The room detail was closed: no room is selected any more.
    void closeDetail();
    /// The poll stopped: the opened room is read again when it starts.
    void dropDetail();
    /// The page let the session go: nothing it still does applies, and its jobs are cancelled.
    void dispose();

    // Launchers, on Main.

    /// Selects room `id` and reads it.
    void open(std::string id);
    /// Allows list reads again and syncs.
    void refresh();
    /// Appends the next page.
    void more();
    /// A new list query: nothing while busy; `search` trimmed and cut to 100 UTF-16 units.
    void applyQuery(std::string game, std::string_view search);
    /// Runs sync as a job, then `done` on Main.
    void poll(std::function<void()> done);

    // Blocking, on a worker.

    /// Refreshes the list (as many pages as it holds) and the opened room.
    void sync();
    /// Reads the opened room.
    void readDetail();
    /// One room action: `method` to ROOMS_PATH + `suffix`; true when the service accepted it.
    [[nodiscard]] bool write(
        const std::string& suffix, const std::optional<core::json::Value>& body, std::string_view method);
    /// Creates a room from `form` (the nine form fields), or edits the selected one at `revision`.
    [[nodiscard]] bool save(const core::json::Value& form, std::optional<std::int32_t> revision, bool editing);

    /// {"revision": n} of the room on screen now; none while no room is loaded (a host action then
    /// sends nothing).
    [[nodiscard]] std::optional<core::json::Value> revisionBody() const;

    /// The path suffix of `action` on room `roomId`: "/<id>/<action>", or for a member's removal
    /// "/<id>/members/<member>/remove"; the ids encoded as one segment each. None for an empty id
    /// (nothing is sent).
    /// "/<id>", the id encoded as one segment; none for an empty id.
    [[nodiscard]] static std::optional<std::string> roomSuffix(std::string_view roomId);
    [[nodiscard]] static std::optional<std::string> actionSuffix(std::string_view roomId, std::string_view action);
    [[nodiscard]] static std::optional<std::string> removeSuffix(std::string_view roomId, std::string_view memberId);

    /// The text a user sees for `failure`: the service's own, else the lobby's general text.
    [[nodiscard]] std::string failureText(const std::exception& failure) const;

private:
    LobbySession(AccountService& service, std::string userId, core::Scope& parent, std::string game,
        core::Scope::FailureHandler report);

    void launch(std::function<void(LobbySession&)> body);
    [[nodiscard]] core::json::Value call(
        const std::string& path, std::string_view method, const std::optional<core::json::Value>& body);
    struct ListPage {
        std::vector<core::json::Value> items;
        std::optional<std::int32_t> next;
        std::optional<std::string> mine;
    };
    /// The list page of `query`'s filters at `offset`; throws on failure.
    [[nodiscard]] ListPage readListPage(const LobbyState& query, std::int32_t offset);
    /// The next list page (`more`), else the list again from its first page; throws on failure.
    /// Under the mutex.
    void fetchList(bool more);
    void moreJob();
    /// `change` runs again when another thread changed the state meanwhile, so it copies what it
    /// captures and never moves from it.
    template <class Change> void change(Change change)
    {
        state_.update([&](LobbyState s) {
            change(s);
            return s;
        });
    }

    AccountService& service_;
    std::string userId_;
    core::Scope scope_;
    core::Scope::FailureHandler report_;
    core::FairMutex mutex_;
    core::StateFlow<LobbyState> state_;
    std::atomic<std::int32_t> generation_ { 0 };
    std::atomic<bool> closed_ { false };
    std::atomic<bool> active_ { false };
    std::atomic<bool> listEnabled_ { true };
    // The creation's idempotency key, kept with the form it was made for.
    mutable std::mutex formMutex_;
    std::string requestId_;
    std::optional<std::string> lastForm_;
};

} // namespace account::lobby
