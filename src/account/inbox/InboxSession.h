#pragma once

#include "account/community/CommunityAccount.h"
#include "account/inbox/InboxCache.h"
#include "account/inbox/InboxCacheState.h"
#include "account/inbox/InboxId.h"
#include "account/inbox/InboxPage.h"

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
#include <utility>
#include <vector>

namespace account::inbox {

class InboxStore;

/// The stored messages of the messages on screen, by id: the service's whole object with "body".
using InboxBodies = std::vector<std::pair<InboxId, core::json::Value>>;
/// The stored message of `id` among `bodies`, or null.
[[nodiscard]] const core::json::Value* bodyOf(const InboxBodies& bodies, const InboxId& id);

/// The site messages of one signed-in owner, kept in step with the account service by polling
/// "/v1/me/inbox/query" (protocol 2) and readable offline from the owner's InboxCache: a bootstrap
/// per conversation, syncs from the saved cursor page by page, older pages on demand, read marks
/// made on the device first and sent in batches, deletes, read-all and body retries.
///
/// Every operation returns at once and does its work as a job of the session's own scope (a child
/// of the rooms' scope), on a worker; the values it publishes are state flows. Jobs that change
/// the state run one after another under one mutex; each save writes the cache first and then
/// publishes the new state. Call the operations on Main. Work that meets another signed-in user,
/// or a closed session, ends with the cancellation "账号已切换", never as a failure.
class InboxSession : public std::enable_shared_from_this<InboxSession> {
public:
    static constexpr const char* QUERY_PATH = "/v1/me/inbox/query";
    static constexpr const char* READ_ALL_PATH = "/v1/me/inbox/read-all";
    static constexpr const char* MESSAGE_PATH = "/v1/me/inbox/";
    static constexpr std::int64_t REFRESH_LIMIT_MILLIS = 60'000;
    static constexpr std::int64_t WRITE_LIMIT_MILLIS = 30'000;
    static constexpr std::int64_t MORE_LIMIT_MILLIS = 30'000;
    static constexpr std::int64_t QUERY_LIMIT_MILLIS = 15'000;
    static constexpr std::int64_t FLUSH_LIMIT_MILLIS = 15'000;
    /// Anchors are stored at most this often while the reader scrolls, and at once on leaving.
    static constexpr std::int64_t ANCHOR_SPACING_MILLIS = 5'000;
    static constexpr std::int32_t INDEX_LIMIT = 16'777'216;
    /// The largest stored state: 16 MiB less 64 bytes.
    static constexpr std::size_t STATE_LIMIT = 16'777'152;
    static constexpr std::size_t READ_BATCH = 50;
    static constexpr std::size_t VISIBLE_LIMIT = 60;

    /// `account` is the owner's: its service carries the requests and its unread count is the one
    /// the session reads, sets and has read again. The account's service and `parent` outlive the
    /// session; `store` holds the owner's items. `report` gets failures that no text of the inbox
    /// names (they show its general texts). Its jobs hold the session, so it lives until the last
    /// of them has ended.
    [[nodiscard]] static std::shared_ptr<InboxSession> make(std::shared_ptr<community::CommunityAccount> account,
        std::unique_ptr<InboxStore> store, core::Scope& parent, core::Scope::FailureHandler report = {});
    ~InboxSession();
    InboxSession(const InboxSession&) = delete;
    InboxSession& operator=(const InboxSession&) = delete;

    [[nodiscard]] const std::string& owner() const { return account_->owner(); }
    /// The owner's community account, with the app-wide unread count.
    [[nodiscard]] const community::CommunityAccount& account() const { return *account_; }

    /// The synchronised inbox; replaced only after the cache holds it. Never null.
    [[nodiscard]] const core::StateFlow<std::shared_ptr<const InboxCacheState>>& state() const { return state_; }
    /// The stored state has been read.
    [[nodiscard]] const core::StateFlow<bool>& loaded() const { return loaded_; }
    [[nodiscard]] const core::StateFlow<bool>& refreshing() const { return refreshing_; }
    [[nodiscard]] const core::StateFlow<bool>& loadingOlder() const { return loadingOlder_; }
    [[nodiscard]] const core::StateFlow<bool>& writing() const { return writing_; }
    /// The last failure's or degraded sync's text; cleared when a refresh, write or load of older
    /// history is accepted.
    [[nodiscard]] const core::StateFlow<std::optional<std::string>>& notice() const { return notice_; }
    /// The bytes of the owner's cache.
    [[nodiscard]] const core::StateFlow<std::int64_t>& cacheBytes() const { return cacheBytes_; }
    /// The stored messages of the messages on screen (see visible); never null.
    [[nodiscard]] const core::StateFlow<std::shared_ptr<const InboxBodies>>& bodies() const { return bodies_; }
    /// The messages on screen without a usable stored message; never null.
    [[nodiscard]] const core::StateFlow<std::shared_ptr<const std::vector<InboxId>>>& missingBodies() const
    {
        return missing_;
    }
    /// The conversation whose chat is open; written by the inbox page.
    [[nodiscard]] const core::StateFlow<std::optional<std::string>>& openKind() const { return openKind_; }
    void setOpenKind(std::optional<std::string> kind) { openKind_.set(std::move(kind)); }
    /// The inbox page's overlay host shows something over the list; written by the page.
    [[nodiscard]] const core::StateFlow<bool>& shown() const { return shown_; }
    void setShown(bool shown) { shown_.set(shown); }

    /// Loaded, and no refresh, load of older history or write running.
    [[nodiscard]] bool idle() const;
    [[nodiscard]] bool closed() const { return closed_.load(); }
    /// Not closed, and the owner is the one signed in.
    [[nodiscard]] bool isCurrent() const;

    /// `kind`'s rows that are not hidden, newest first ("created" descending, then "id"
    /// descending). Retracted rows stay.
    [[nodiscard]] std::vector<InboxRows::Entry> rows(std::string_view kind) const;
    /// The same over `state`.
    [[nodiscard]] static std::vector<InboxRows::Entry> rowsOf(const InboxCacheState& state, std::string_view kind);

    /// `state` as the cache stores it; the AccountError "本机消息缓存已满，可在站内信更多菜单清理缓存后重试"
    /// (status 0) when its text would pass 16,777,152 bytes.
    [[nodiscard]] static std::string indexText(const InboxCacheState& state);

    /// Loads the stored state on first use and synchronises with the service, within 60 s;
    /// nothing while a refresh runs or once closed. Stored messages stay readable whatever the
    /// outcome, which the notice tells.
    void refresh();
    /// Loads `kind`'s older history, within 30 s; only while idle and while the service gave a
    /// marker for it.
    void more(std::string_view kind);
    /// Marks every message read, here and at the service.
    void readAll();
    /// Empties the owner's cache and starts again from the empty state.
    void clear();
    /// Deletes message `id` from this inbox at the service, then here.
    void deleteMessage(std::string_view id);
    /// Fetches message `id` again, for a body the cache lacks.
    void retryBody(std::string_view id);

    /// The messages on screen are `ids`: the stored messages of the first 60 distinct ones go to
    /// bodies, those without one to missingBodies. The latest call wins.
    void visible(std::vector<std::string> ids);
    /// The unread ones among `ids` were read: marked read here at once (the unread count drops)
    /// and sent to the service within 15 s; unconfirmed marks go with the next sync.
    void markVisible(std::vector<std::string> ids);
    /// `kind`'s chat rests at message `id`, `offset` into it, `limit` messages open. Stored when
    /// it differs from the stored anchor, at most once per 5 s while scrolling; `leaving` stores
    /// it at once.
    void anchor(
        std::string_view kind, std::string_view id, std::int32_t offset, std::int32_t limit, bool leaving = false);

    /// Ends the session for good: every job is cancelled and the published state emptied. The
    /// stored copy stays for the owner's next session. Any thread.
    void close();

private:
    InboxSession(std::shared_ptr<community::CommunityAccount> account, std::unique_ptr<InboxStore> store,
        core::Scope& parent, core::Scope::FailureHandler report);

    // One job's run under the mutex: a bootstrap it already did, so a service that keeps asking
    // for one cannot hold the job in a loop.
    struct Pass {
        bool bootstrapped = false;
    };

    void ensureOwner() const;
    void start();
    /// Writes `next` as the index (in the running batch, if any); the size check first.
    void storeIndex(const InboxCacheState& next);
    /// Stores `next`, then publishes it and the cache's size.
    void save(InboxCacheState next);
    void publish(InboxCacheState next);
    [[nodiscard]] core::json::Value request(std::string_view op, std::string_view kind,
        std::optional<std::int64_t> upper = std::nullopt, const core::json::Value* extra = nullptr);
    /// mergePage, with its cache changes made (in the running batch).
    [[nodiscard]] InboxCacheState merge(
        const core::json::Value& answer, const PageMerge& inputs, std::vector<InboxId>& changed);
    /// Merges one answer page and saves the result in one commit.
    void apply(const core::json::Value& answer, const PageMerge& inputs);
    void bootstrap(Pass& pass);
    void refreshJob();
    void moreJob(const std::string& kind);
    void sync(Pass& pass);
    void history(Pass& pass, const std::string& kind);
    void flushReads(Pass& pass);
    void reportUnread();
    /// Runs `body` as a job of the session's scope that holds the session.
    void launch(std::function<void(InboxSession&)> body);
    void write(std::function<void(Pass&)> action);
    void deleteAction(const InboxId& id);
    void readAllAction();
    void retryAction(Pass& pass, const InboxId& id);
    void clearAction();
    void saveAnchors();
    void setNotice(std::string_view text) { notice_.set(std::string(text)); }
    /// The text the reader sees for `failure`: the service's, one of the inbox's own, else `fallback`
    /// (and a failure no text names goes to the report).
    [[nodiscard]] std::string textFor(const std::exception& failure, std::string_view fallback) const;

    std::shared_ptr<community::CommunityAccount> account_;
    InboxCache cache_;
    core::Scope scope_;
    core::Scope::FailureHandler report_;
    core::FairMutex mutex_;
    std::atomic<bool> closed_ { false };

    core::StateFlow<std::shared_ptr<const InboxCacheState>> state_;
    core::StateFlow<bool> loaded_ { false };
    core::StateFlow<bool> refreshing_ { false };
    core::StateFlow<bool> loadingOlder_ { false };
    core::StateFlow<bool> writing_ { false };
    core::StateFlow<std::optional<std::string>> notice_ { std::nullopt };
    core::StateFlow<std::int64_t> cacheBytes_ { 0 };
    core::StateFlow<std::shared_ptr<const InboxBodies>> bodies_;
    core::StateFlow<std::shared_ptr<const std::vector<InboxId>>> missing_;
    core::StateFlow<std::optional<std::string>> openKind_ { std::nullopt };
    core::StateFlow<bool> shown_ { false };

    // Guards the generation of visible's results with their publication, so a late result of a
    // superseded call never lands.
    std::mutex visibleMutex_;
    std::uint64_t visibleGeneration_ = 0;

    // Anchors waiting for their save, by kind, and when the last one was stored (monotonic).
    std::mutex anchorMutex_;
    KindMap<InboxAnchor> pendingAnchors_;
    std::optional<std::int64_t> lastAnchorSave_;
    bool anchorSaveQueued_ = false;
};

} // namespace account::inbox
