#pragma once

#include "account/inbox/InboxAnchor.h"
#include "account/inbox/InboxId.h"
#include "account/inbox/InboxRows.h"

#include "core/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace account::inbox {

/// A small map from a conversation kind (or another short key) to a value, in insertion order.
template <class V> using KindMap = std::vector<std::pair<std::string, V>>;

/// The value under `key`, or null.
template <class V> [[nodiscard]] const V* lookup(const KindMap<V>& map, std::string_view key)
{
    for (const auto& [name, value] : map) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

/// Puts `value` under `key`: in place when the key is there, else at the end.
template <class V> void assign(KindMap<V>& map, std::string_view key, V value)
{
    for (auto& [name, held] : map) {
        if (name == key) {
            held = std::move(value);
            return;
        }
    }
    map.emplace_back(std::string(key), std::move(value));
}

/// One owner's inbox as the device knows it: how far the service's change feed has been applied,
/// every message row, the older-history markers, the conversations loaded, the read marks the
/// service has yet to confirm, the unread counts and the chats' places. Stored as the cache's
/// "index" item; a value type.
struct InboxCacheState {
    /// The empty state of `owner`.
    explicit InboxCacheState(std::string ownerId)
        : owner(std::move(ownerId))
    {
    }

    std::string owner;
    std::string epoch;
    std::int64_t cursor = 0;
    /// While a sync runs over several pages, the cursor it began at.
    std::optional<std::int64_t> syncFrom;
    std::int64_t syncUpper = 0;
    InboxRows rows;
    /// Per conversation, the service's marker of the oldest message delivered; none: no older ones.
    KindMap<std::optional<core::json::Value>> before;
    std::vector<std::string> initialized;
    /// Read on the device, not yet confirmed by the service; in the order they were read.
    std::vector<InboxId> pending;
    /// Never negative.
    KindMap<std::int32_t> counts;
    KindMap<InboxAnchor> anchors;

    [[nodiscard]] bool isInitialized(std::string_view kind) const;
    /// Whether the first page of both conversations has been applied.
    [[nodiscard]] bool bothInitialized() const;
    [[nodiscard]] bool isPending(const InboxId& id) const;
    /// The unread count of `kind`; 0 without an entry.
    [[nodiscard]] std::int32_t countOf(std::string_view kind) const;

    /// Every field as name=value, for diagnostics.
    [[nodiscard]] std::string toString() const;
    friend bool operator==(const InboxCacheState& a, const InboxCacheState& b);
};

/// The state as its stored JSON: all eleven members in order, absent values as null, rows as the
/// service's members in their order (so texts stay raw UTF-8).
[[nodiscard]] std::string encodeInboxState(const InboxCacheState& state);

/// The stored JSON read back. "owner" is required; any other member may be missing and then has
/// its default; unknown members are ignored; a member of the wrong kind fails the whole document
/// (core::json::JsonError). Rows and pending marks whose key is no message id are dropped, so no
/// stored text ever reaches a path; negative counts read as 0.
[[nodiscard]] InboxCacheState decodeInboxState(std::string_view json);

} // namespace account::inbox
