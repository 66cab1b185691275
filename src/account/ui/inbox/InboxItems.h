#pragma once

#include "account/inbox/InboxCacheState.h"
#include "account/inbox/InboxSession.h"

#include "ui/design/KeyedItem.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace account::ui::inbox {

// The inbox pages as keyed items, and their texts. Dates and times are those of Asia/Shanghai
// whatever the device's zone.

/// "清理本机缓存 · " and the whole kibibytes of `bytes`, then " KB".
[[nodiscard]] QString cacheItemLabel(std::int64_t bytes);
/// The unread badge: empty below 1, the count below 100, else "99+".
[[nodiscard]] QString badgeText(std::int32_t count);
/// `seconds` since the epoch in Shanghai with `pattern` ("MM-dd", "yyyy-MM-dd", "HH:mm").
[[nodiscard]] QString shanghaiText(std::int64_t seconds, const char* pattern);
/// The song a stored message names: its "song" as a whole number within 32 bits; none else.
[[nodiscard]] std::optional<std::int32_t> songOf(const core::json::Value& body);

/// What the conversation list shows.
struct InboxListView {
    /// No session: nobody is signed in.
    bool signedIn = false;
    bool loaded = false;
    std::optional<std::string> notice;
    std::shared_ptr<const account::inbox::InboxCacheState> state;
};

/// The list, in order: "heading" (title "站内信", the more menu only when signed in); signed in,
/// "error" with the notice while there is one, then one row per conversation keyed by its kind
/// (title, the newest message's title as preview or "暂无消息" / "正在读取本机消息", its date
/// "MM-dd", the badge); signed out, "signin".
[[nodiscard]] QList<design::KeyedItem> inboxListItems(const InboxListView& view);

/// What one conversation's chat shows.
struct InboxChatView {
    std::string kind;
    /// The conversation's rows, newest first.
    std::vector<account::inbox::InboxRows::Entry> rows;
    std::int32_t shownLimit = 40;
    bool loaded = false;
    bool idle = false;
    bool loadingOlder = false;
    /// The service gave a marker of older history for the conversation.
    bool olderAtService = false;
    std::shared_ptr<const account::inbox::InboxBodies> bodies;
    std::shared_ptr<const std::vector<account::inbox::InboxId>> missing;
};

/// The chat's items in list order (the list is drawn bottom to top): "empty" when nothing is
/// shown; "m:" + id per shown message (newest first), each followed by "day:" + its date when
/// the next one is of another day or it is the last shown; "older" while rows beyond the shown
/// ones exist or the service has older ones.
[[nodiscard]] QList<design::KeyedItem> inboxChatItems(const InboxChatView& view);

/// The index of the item of the message at `position` among `rows` (the first `shown` of them),
/// counting the day labels before it.
[[nodiscard]] int chatItemIndex(
    const std::vector<account::inbox::InboxRows::Entry>& rows, std::size_t shown, std::size_t position);

/// The day of a row: its "created" in Shanghai as "yyyy-MM-dd".
[[nodiscard]] QString dayOf(const core::json::Value& row);

} // namespace account::ui::inbox
