// Answers of the inbox query (three pieces cut at NULs: the bootstrap of the administrators'
// conversation, that of the system's, then a later page), read as the session reads them: a page
// is refused whole before anything of it is kept; the state after the merges holds only message
// rows, never a negative count, bodies within their limit, and its stored form reads back as the
// same state, also after the rows are marked read.
#include "AccountReplies.h"
#include "FuzzTarget.h"

#include "account/FieldReaders.h"
#include "account/inbox/InboxCacheState.h"
#include "account/inbox/InboxPage.h"

#include "core/Failure.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using account::inbox::InboxCacheState;
using account::inbox::PageMerge;
using core::json::Value;

constexpr std::string_view kQuery = "/v1/me/inbox/query";
constexpr std::int64_t kNow = 1'798'560'000;

void checkState(const InboxCacheState& state)
{
    for (const auto& [kind, count] : state.counts) {
        fuzz::expect(count >= 0, "no unread count is negative");
    }
    const InboxCacheState again = account::inbox::decodeInboxState(account::inbox::encodeInboxState(state));
    fuzz::expect(again == state, "the stored state reads back as it was");
}

// The page merged over `inputs`; none when it is refused, which then changes nothing.
std::optional<InboxCacheState> merged(const Value& page, const PageMerge& inputs)
{
    std::vector<account::inbox::CacheChange> changes;
    std::vector<account::inbox::InboxId> changed;
    try {
        InboxCacheState next = account::inbox::mergePage(page, inputs, kNow, changes, changed);
        for (const account::inbox::CacheChange& change : changes) {
            fuzz::expect(!change.text || change.text->size() <= account::inbox::BODY_ITEM_LIMIT,
                "a stored message stays within its limit");
            fuzz::expect(!change.text || core::text::isValidUtf8(*change.text), "a stored message is UTF-8");
        }
        checkState(next);
        return next;
    } catch (const core::InvalidArgument&) {
        // JsonError is one.
        fuzz::expect(changes.empty() && changed.empty(), "a refused page changes nothing");
        return std::nullopt;
    }
}

bool checkedWhole(const Value& page)
{
    try {
        const std::vector<Value> items = account::inbox::checkedItems(page);
        fuzz::expect(items.size() <= account::inbox::PAGE_ITEMS, "a page holds at most 20 items");
        return true;
    } catch (const core::InvalidArgument&) {
        return false;
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(inbox_replies)
{
    const std::vector<std::string_view> parts = fuzz::pieces(fuzz::asText(input), 3);
    const Value admin = fuzz::accountReply(parts[0], kQuery, "POST");
    const Value system = fuzz::accountReply(parts[1], kQuery, "POST");
    const Value later = fuzz::accountReply(parts[2], kQuery, "POST");
    // The bootstrap: both answers checked whole before the cache is cleared.
    if (!checkedWhole(admin) || !checkedWhole(system)) {
        return;
    }
    std::int64_t cursor = 0;
    try {
        cursor = std::min(account::longField(admin, "cursor"), account::longField(system, "cursor"));
    } catch (const core::InvalidArgument&) {
        return;
    }
    const auto empty = std::make_shared<const InboxCacheState>("a11ce000-0000-4000-8000-000000000001");
    std::optional<InboxCacheState> first = merged(admin,
        PageMerge { empty, cursor, { { "admin", account::inbox::markerOf(admin) } }, { "admin" }, std::nullopt, 0 });
    if (!first) {
        return;
    }
    auto firstShared = std::make_shared<const InboxCacheState>(std::move(*first));
    auto before = firstShared->before;
    account::inbox::assign(before, "system", account::inbox::markerOf(system));
    std::optional<InboxCacheState> both
        = merged(system, PageMerge { firstShared, cursor, std::move(before), { "admin", "system" }, std::nullopt, 0 });
    if (!both) {
        return;
    }
    fuzz::expect(both->bothInitialized(), "a bootstrap initialises both conversations");
    fuzz::expect(both->rows.size() <= 2 * account::inbox::PAGE_ITEMS, "the rows of two pages at most");

    // A later page, as a sync or an older history merges it.
    auto bothShared = std::make_shared<const InboxCacheState>(std::move(*both));
    PageMerge inputs = PageMerge::over(bothShared);
    account::inbox::assign(inputs.before, "admin", account::inbox::markerOf(later));
    std::optional<InboxCacheState> next = merged(later, inputs);
    const InboxCacheState& now = next ? *next : *bothShared;

    std::vector<std::string> ids;
    for (const auto& entry : now.rows) {
        ids.push_back(entry.id.str());
    }
    ids.push_back("not an id");
    std::size_t marked = 0;
    const InboxCacheState read = account::inbox::markedRead(now, ids, kNow + 60, marked);
    fuzz::expect(marked <= now.rows.size(), "only known rows are marked");
    fuzz::expect(read.pending.size() == now.pending.size() + marked, "each mark is pending once");
    checkState(read);
}
