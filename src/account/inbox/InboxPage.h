#pragma once

#include "account/inbox/InboxCacheState.h"
#include "account/inbox/InboxId.h"

#include "core/json/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace account::inbox {

// The pure half of the inbox query protocol: reading an answer page and merging it into a state,
// and the read marks made on the device. The session does the cache's part and the publishing.

/// The most items an answer page holds.
inline constexpr std::size_t PAGE_ITEMS = 20;
/// The longest body, in UTF-16 units.
inline constexpr std::size_t BODY_UNITS = 8'000;
/// The largest stored message, written as raw UTF-8: a body of 8,000 units and the rest.
inline constexpr std::int32_t BODY_ITEM_LIMIT = 65'536;

/// What a merge of an answer page starts from: the state it changes and the positions the new
/// state takes.
struct PageMerge {
    std::shared_ptr<const InboxCacheState> base;
    std::int64_t cursor = 0;
    KindMap<std::optional<core::json::Value>> before;
    std::vector<std::string> initialized;
    std::optional<std::int64_t> syncFrom;
    std::int64_t syncUpper = 0;

    /// Every position as `base` has it.
    [[nodiscard]] static PageMerge over(std::shared_ptr<const InboxCacheState> base);
};

/// One change of the cache that a merge asks for: the message's stored object to write, or (none)
/// to remove.
struct CacheChange {
    InboxId id;
    std::optional<std::string> text;
};

/// The page's items, checked as a whole before anything of it is kept: at most 20, each with a
/// message id, the kind "admin" or "system", readable members, and (unless hidden or retracted) a
/// body of at most 8,000 UTF-16 units. InvalidArgument("Failed requirement.") or a JsonError else.
[[nodiscard]] std::vector<core::json::Value> checkedItems(const core::json::Value& answer);

/// The answer's unread counts (negative as 0), or `current` when it has no "counts" object.
[[nodiscard]] KindMap<std::int32_t> answerCounts(const core::json::Value& answer, const KindMap<std::int32_t>& current);

/// Whether a primitive member reads as the boolean true ("true" in any letter case).
[[nodiscard]] bool flagOf(const core::json::Value& object, std::string_view name);
/// The answer asks for a new bootstrap.
[[nodiscard]] bool isReset(const core::json::Value& answer);
/// The answer's marker of its oldest message: an object, else none.
[[nodiscard]] std::optional<core::json::Value> markerOf(const core::json::Value& answer);

/// The state after one answer page: a row with a lower revision than the stored one is skipped, a
/// hidden or retracted one loses its body and song and is titled "消息已撤回", one with a body
/// replaces the row (the body goes to the cache as raw UTF-8, at most 65,536 bytes), one without
/// is laid over a known row; a read one leaves the pending marks, and a pending one stays read at
/// `nowSeconds`. The cache changes go to `changes` and the ids whose stored object changed to
/// `changed`, both in order. Throws before anything is added to them when the page fails a check.
[[nodiscard]] InboxCacheState mergePage(const core::json::Value& answer, const PageMerge& inputs,
    std::int64_t nowSeconds, std::vector<CacheChange>& changes, std::vector<InboxId>& changed);

/// `state` with the unread rows among `ids` that are not pending yet marked read at `nowSeconds`
/// and added to the pending marks in order; `marked` is how many. Unknown and repeated ids are
/// left out.
[[nodiscard]] InboxCacheState markedRead(
    const InboxCacheState& state, const std::vector<std::string>& ids, std::int64_t nowSeconds, std::size_t& marked);

} // namespace account::inbox
