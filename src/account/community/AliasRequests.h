#pragma once

#include "core/async/Scope.h"
#include "core/json/Value.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Dispatcher;
}

namespace account::community {

/// What the song-alias panel holds for one song and one owner. Each request record is kept as
/// the service sent it.
struct AliasRequestsState {
    /// The request section (form and list) is open.
    bool expanded = false;
    /// The owner's requests for the song, unique by "id".
    std::vector<core::json::Value> requests;
    /// The offset of the next page; none after the last page or before the first load.
    std::optional<std::int32_t> nextPage;
    std::string aliasText;
    std::string reasonText;
    /// The idempotency key the next new request carries.
    std::string requestKey;
    /// The exact body of the last submit whose outcome is not confirmed.
    std::optional<core::json::Value> pendingBody;
    /// A load, submit or withdraw runs: one flag for all three.
    bool working = false;
    std::optional<std::string> notice;
    /// The submit confirmation is open.
    bool confirming = false;
};

/// The owner's alias requests for one song: load them page by page, submit a new one with an
/// idempotency key (resending the exact body while its outcome is unknown), withdraw a pending
/// one. Everything is read and changed on Main; the calls run on workers in a scope of its own,
/// which ends with the object. Made afresh for each (song, owner) pair. Main thread only.
class AliasRequests {
public:
    static constexpr const char* QUERY_PATH = "/v1/me/alias-requests/query";
    static constexpr const char* CREATE_PATH = "/v1/me/alias-requests";

    /// One "POST" to the account service as the owner: path and body in, the reply's object out.
    /// Blocks a worker; throws AccountError for a refusal or a transport failure.
    using Call = std::function<core::json::Value(std::string_view path, const core::json::Value& body)>;

    struct Song {
        /// The song's numeric `title`.
        std::int32_t id = 0;
        std::string name;
    };

    struct Collaborators {
        /// The panel's scope; the calls run in a child of it.
        core::Scope& scope;
        /// Main, where outcomes are applied.
        core::Dispatcher& main;
        /// Empty when nobody is signed in: then nothing is loaded or submitted.
        Call call;
        /// A new random lower-case UUID per key.
        std::function<std::string()> newKey;
        /// Told on Main after every change of the state.
        std::function<void()> changed;
    };

    AliasRequests(Collaborators collaborators, Song song);
    /// Cancels a call that still runs; its outcome is dropped.
    ~AliasRequests();
    AliasRequests(const AliasRequests&) = delete;
    AliasRequests& operator=(const AliasRequests&) = delete;

    [[nodiscard]] const AliasRequestsState& state() const;
    [[nodiscard]] const Song& song() const;
    [[nodiscard]] bool hasAccount() const;

    /// Opens or closes the section; opening loads from offset 0.
    void toggle();
    /// Stores what the fields hold (the caller keeps them within their limits).
    void setAliasText(std::string text);
    void setReasonText(std::string text);
    /// The alias as it would be sent: without white space at its ends.
    [[nodiscard]] std::string trimmedAlias() const;
    /// The submit button's action: resends a body that waits at once, else opens the
    /// confirmation. Nothing while a call runs.
    void pressSubmit();
    /// The confirmation's "确认提交": closes it and submits.
    void confirm();
    /// Closes the confirmation.
    void dismiss();

    /// Loads one page: offset 0 replaces the list, any other offset appends to it.
    void load(std::int32_t offset);
    /// The list button: the next page while there is one, else a reload from 0.
    void loadMore();
    /// Sends the form as a new request, or resends the body whose outcome is unknown. A refusal
    /// (400, 403, 409, 422, 429) lets the body go and retires its key; any other failure keeps both.
    void submit();
    /// Withdraws the request whose "id" is `id`; an empty id is refused before anything is sent,
    /// and any other goes into the path as one encoded segment.
    void withdraw(const std::string& id);

private:
    struct Shared;

    /// Runs `call` on a worker; `applied` gets its reply on Main, or its failure as an exception.
    void run(std::function<core::json::Value()> call,
        std::function<void(AliasRequestsState&, const core::json::Value*, std::exception_ptr)> applied);

    std::shared_ptr<Shared> shared_;
    core::Scope scope_;
};

/// `records` without later records of an "id" already seen (a record without one counts as the
/// empty id), in order.
[[nodiscard]] std::vector<core::json::Value> uniqueById(std::vector<core::json::Value> records);

} // namespace account::community
