#pragma once

#include "account/inbox/InboxItems.h"
#include "account/inbox/InboxStore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace account::inbox {

/// One signed-in owner's message cache, readable offline between launches: a small key-value
/// store of texts (the session's sync state under "index", one stored message per message id).
/// The items are read from the owner's InboxStore on first use and then kept in memory, every
/// change written through; a batch writes its changes once, at its end. The first use after an
/// install (no marker "inbox/<owner hash>.install" in the application-support directory) wipes
/// whatever an earlier installation left in the store, then writes the marker "1".
///
/// Every operation blocks and runs under one recursive lock shared by the caches of all owners;
/// call them on worker threads.
class InboxCache {
public:
    using IsCurrent = std::function<bool()>;

    /// `isCurrent` is asked before every write (always true when left out); `store` holds the
    /// owner's items. Touches neither the store nor the marker.
    InboxCache(std::string owner, std::unique_ptr<InboxStore> store, IsCurrent isCurrent = {});
    InboxCache(const InboxCache&) = delete;
    InboxCache& operator=(const InboxCache&) = delete;

    [[nodiscard]] const std::string& owner() const { return owner_; }
    /// The SHA-256 hex of the owner.
    [[nodiscard]] const std::string& ownerHash() const { return ownerHash_; }
    [[nodiscard]] const std::string& installMarker() const { return installMarker_; }

    /// Runs `body` holding the lock every inbox cache shares; re-entrant, released on failure too.
    template <class Body> static decltype(auto) locked(Body&& body)
    {
        std::lock_guard hold(lock());
        return std::forward<Body>(body)();
    }

    /// The text under `key`, or none. InvalidArgument("Failed requirement.") when it holds more
    /// than `limit` bytes.
    [[nodiscard]] std::optional<std::string> read(std::string_view key, std::int32_t limit);

    /// Stores `text` under `key`. Cancelled("账号已切换") without touching anything when the owner
    /// is no longer current; the store's failures pass on, and the item is then not kept.
    void write(std::string_view key, std::string text);

    /// Removes the stored message of `id` (requireMessageId first); a missing one is no error.
    void removeBody(std::string_view id);

    /// The bytes of every stored text.
    [[nodiscard]] std::int64_t size();

    /// Removes every item and the store's key. Inside a batch only the batch's items go, and its
    /// end stores the empty set with what follows. InvalidState("消息缓存暂未清理，请重试") when the
    /// store refuses. The install marker stays.
    void clear();

    /// Runs `body`, whose changes are stored together when the outermost batch ends. When it fails,
    /// none of them is kept (the items are read again from the store) and the failure passes on.
    template <class Body> decltype(auto) batch(Body&& body)
    {
        std::lock_guard hold(lock());
        ++batchDepth_;
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                std::forward<Body>(body)();
                endBatch(true);
            } else {
                decltype(auto) result = std::forward<Body>(body)();
                endBatch(true);
                return result;
            }
        } catch (...) {
            endBatch(false);
            throw;
        }
    }

    /// `key` when it is a message id (36 hexadecimal digits of either case and "-"), else
    /// InvalidArgument("Failed requirement.").
    static std::string_view requireMessageId(std::string_view key);

private:
    [[nodiscard]] static std::recursive_mutex& lock();

    void ensureInstalled();
    InboxItems& items();
    /// Stores the items now, or at the end of the batch that runs.
    void changed();
    void endBatch(bool succeeded);

    std::string owner_;
    IsCurrent isCurrent_;
    std::string ownerHash_;
    std::string installMarker_;
    std::unique_ptr<InboxStore> store_;
    bool installed_ = false;
    // The items as last stored (plus a running batch's changes); none until first read.
    std::optional<InboxItems> items_;
    int batchDepth_ = 0;
    bool dirty_ = false;
    bool erase_ = false;
};

} // namespace account::inbox
