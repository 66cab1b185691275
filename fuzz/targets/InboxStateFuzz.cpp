// The inbox's sync state as the cache keeps it (its "index" item): a stored form that reads is a
// state of message rows only, without negative counts, whose stored form is a fixed point: it
// reads back to the same state, and writing that gives the same text.
#include "FuzzTarget.h"

#include "account/inbox/InboxCacheState.h"
#include "account/inbox/InboxPage.h"

#include "core/Failure.h"

#include <optional>
#include <string>
#include <vector>

SCORVANE_FUZZ_TARGET(inbox_state)
{
    std::optional<account::inbox::InboxCacheState> state;
    try {
        state = account::inbox::decodeInboxState(fuzz::asText(input));
    } catch (const core::InvalidArgument&) {
        // JsonError is one.
        return;
    }
    for (const auto& [kind, count] : state->counts) {
        fuzz::expect(count >= 0, "no unread count is negative");
    }
    for (const account::inbox::InboxId& id : state->pending) {
        fuzz::expect(account::inbox::InboxId::of(id.view()).has_value(), "a pending mark names a message");
    }
    const std::string stored = account::inbox::encodeInboxState(*state);
    const account::inbox::InboxCacheState again = account::inbox::decodeInboxState(stored);
    fuzz::expect(again == *state, "the stored form reads back to the same state");
    fuzz::expect(account::inbox::encodeInboxState(again) == stored, "and writes as the same text");

    std::vector<std::string> ids;
    for (const auto& entry : state->rows) {
        ids.push_back(entry.id.str());
    }
    std::size_t marked = 0;
    const account::inbox::InboxCacheState read = account::inbox::markedRead(*state, ids, 1'798'560'000, marked);
    fuzz::expect(account::inbox::decodeInboxState(account::inbox::encodeInboxState(read)) == read,
        "a state with its rows marked read reads back too");
}
