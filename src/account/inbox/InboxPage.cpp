#include "account/inbox/InboxPage.h"

#include "account/FieldReaders.h"
#include "account/inbox/InboxRowTests.h"
#include "account/inbox/InboxTexts.h"

#include "core/Failure.h"
#include "core/IdFormats.h"
#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/Utf16.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace account::inbox {

namespace {

using core::json::Value;

/// A few ids to look thousands up in: open addressing over a quick hash of the id's two ends
/// (the ids are few and chosen by nobody who sees the table, so no keyed hash is needed).
class FewIds {
public:
    explicit FewIds(const std::vector<InboxId>& ids)
        : ids_(ids)
    {
        std::size_t capacity = 16;
        while (capacity < ids.size() * 4) {
            capacity *= 2;
        }
        slots_.assign(capacity, 0);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            std::size_t slot = quickHash(ids[i]) & (capacity - 1);
            while (slots_[slot] != 0) {
                slot = (slot + 1) & (capacity - 1);
            }
            slots_[slot] = static_cast<std::uint32_t>(i + 1);
        }
    }

    /// The position of `id` among the ids, or none.
    [[nodiscard]] std::optional<std::size_t> find(const InboxId& id) const
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = quickHash(id) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
            if (ids_[slots_[slot] - 1] == id) {
                return slots_[slot] - 1;
            }
        }
        return std::nullopt;
    }

private:
    static std::size_t quickHash(const InboxId& id)
    {
        const std::string_view text = id.view();
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::memcpy(&head, text.data(), sizeof head);
        std::memcpy(&tail, text.data() + text.size() - sizeof tail, sizeof tail);
        // splitmix64's finaliser, so every byte of both ends reaches the low bits the table uses.
        std::uint64_t mixed = head ^ (tail * 0x9E3779B97F4A7C15ULL);
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::size_t>(mixed ^ (mixed >> 31));
    }

    const std::vector<InboxId>& ids_;
    std::vector<std::uint32_t> slots_;
};

void removeId(std::vector<InboxId>& ids, const InboxId& id)
{
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

/// `base` with `overlay`'s members put over it, each in place or at the end.
Value overlaid(const Value& base, const Value& overlay)
{
    Value merged = base;
    for (const core::json::Member& member : overlay.members()) {
        merged.set(member.key.view(), member.value);
    }
    return merged;
}

} // namespace

PageMerge PageMerge::over(std::shared_ptr<const InboxCacheState> base)
{
    PageMerge merge { nullptr, base->cursor, base->before, base->initialized, base->syncFrom, base->syncUpper };
    merge.base = std::move(base);
    return merge;
}

std::vector<Value> checkedItems(const Value& answer)
{
    std::vector<Value> items = itemObjects(answer);
    core::require(items.size() <= PAGE_ITEMS);
    for (const Value& item : items) {
        core::require(core::isInboxId(stringField(item, "id")));
        const std::string kind = kindOf(item);
        core::require(kind == "admin" || kind == "system");
        core::require(isWellFormedRow(item));
        if (!isHidden(item) && !isRetracted(item) && item.find("body") != nullptr) {
            core::require(core::text::utf16Length(stringField(item, "body")) <= BODY_UNITS);
        }
    }
    return items;
}

KindMap<std::int32_t> answerCounts(const Value& answer, const KindMap<std::int32_t>& current)
{
    const Value* counts = answer.find("counts");
    if (counts == nullptr || !counts->isObject()) {
        return current;
    }
    KindMap<std::int32_t> read;
    for (const core::json::Member& member : counts->members()) {
        const std::optional<std::string_view> content = core::json::primitiveContent(member.value);
        const std::optional<std::int64_t> count = content ? core::json::parseWholeNumber(*content) : std::nullopt;
        if (!count || *count > std::numeric_limits<std::int32_t>::max()
            || *count < std::numeric_limits<std::int32_t>::min()) {
            throw core::json::JsonError("expected a 32-bit integer, found " + member.value.summary(), "." + member.key);
        }
        assign(read, member.key.view(), static_cast<std::int32_t>(std::max<std::int64_t>(*count, 0)));
    }
    return read;
}

bool flagOf(const Value& object, std::string_view name)
{
    const std::string text = stringField(object, name);
    return !text.empty() && core::json::parseBoolean(text).value_or(false);
}

bool isReset(const Value& answer)
{
    return flagOf(answer, "reset");
}

std::optional<Value> markerOf(const Value& answer)
{
    const Value* before = answer.find("before");
    if (before == nullptr || !before->isObject()) {
        return std::nullopt;
    }
    return *before;
}

InboxCacheState mergePage(const Value& answer, const PageMerge& inputs, std::int64_t nowSeconds,
    std::vector<CacheChange>& changes, std::vector<InboxId>& changed)
{
    const std::vector<Value> items = checkedItems(answer);
    const InboxCacheState& base = *inputs.base;
    std::vector<CacheChange> asked;
    std::vector<InboxId> touched;
    InboxRows rows = base.rows;
    std::vector<InboxId> pending = base.pending;
    for (const Value& item : items) {
        const InboxId id = InboxId::require(stringField(item, "id"));
        const InboxRow* old = rows.find(id);
        if (old != nullptr && revisionOf(item) < revisionOf(**old)) {
            continue;
        }
        if (isHidden(item) || isRetracted(item)) {
            asked.push_back({ id, std::nullopt });
            touched.push_back(id);
            removeId(pending, id);
            Value row = overlaid(old != nullptr ? **old : Value::object(), item);
            row.remove("body");
            row.remove("song");
            row.set("title", Value::string(std::string(texts::RETRACTED_TITLE)));
            rows.put(id, std::make_shared<const Value>(std::move(row)));
        } else if (item.find("body") != nullptr) {
            // Stored as raw UTF-8, however the service escaped it; an item past what a read takes
            // back is refused here rather than stored and never shown.
            std::string text = item.toText();
            core::require(text.size() <= static_cast<std::size_t>(BODY_ITEM_LIMIT));
            asked.push_back({ id, std::move(text) });
            Value row = item;
            row.remove("body");
            rows.put(id, std::make_shared<const Value>(std::move(row)));
            touched.push_back(id);
        } else if (old != nullptr) {
            rows.put(id, std::make_shared<const Value>(overlaid(**old, item)));
        }
        if (!isUnread(item)) {
            removeId(pending, id);
        }
        if (const InboxRow* kept = rows.find(id);
            kept != nullptr && std::find(pending.begin(), pending.end(), id) != pending.end()) {
            Value row = **kept;
            row.set("read_at", Value::number(nowSeconds));
            rows.put(id, std::make_shared<const Value>(std::move(row)));
        }
    }
    InboxCacheState next(base.owner);
    next.epoch = stringField(answer, "epoch");
    next.cursor = inputs.cursor;
    next.syncFrom = inputs.syncFrom;
    next.syncUpper = inputs.syncUpper;
    next.rows = std::move(rows);
    next.before = inputs.before;
    next.initialized = inputs.initialized;
    next.pending = std::move(pending);
    next.counts = answerCounts(answer, base.counts);
    next.anchors = base.anchors;
    changes.insert(changes.end(), std::make_move_iterator(asked.begin()), std::make_move_iterator(asked.end()));
    changed.insert(changed.end(), touched.begin(), touched.end());
    return next;
}

InboxCacheState markedRead(
    const InboxCacheState& state, const std::vector<std::string>& ids, std::int64_t nowSeconds, std::size_t& marked)
{
    marked = 0;
    std::vector<InboxId> fresh;
    for (const std::string& text : ids) {
        const std::optional<InboxId> id = InboxId::of(text);
        if (!id || std::find(fresh.begin(), fresh.end(), *id) != fresh.end()) {
            continue;
        }
        const InboxRow* row = state.rows.find(*id);
        if (row != nullptr && isUnread(**row)) {
            fresh.push_back(*id);
        }
    }
    // One pass over the pending marks, however many there are.
    std::vector<bool> alreadyPending(fresh.size(), false);
    if (!fresh.empty()) {
        const FewIds lookup(fresh);
        for (const InboxId& id : state.pending) {
            if (const std::optional<std::size_t> at = lookup.find(id)) {
                alreadyPending[*at] = true;
            }
        }
    }
    InboxCacheState next = state;
    const Value now = Value::number(nowSeconds);
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (alreadyPending[i]) {
            continue;
        }
        Value row = **next.rows.find(fresh[i]);
        row.set("read_at", now);
        next.rows.put(fresh[i], std::make_shared<const Value>(std::move(row)));
        next.pending.push_back(fresh[i]);
        ++marked;
    }
    return marked == 0 ? state : next;
}

} // namespace account::inbox
