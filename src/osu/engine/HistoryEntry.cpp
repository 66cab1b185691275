/*
 * Keeps the list of saved analyses newest first, free of repeats of a new entry and within its
 * limit. Both list functions return a new list and use sameAnalysis, not operator==, to find
 * repeats.
 */
#include "osu/engine/HistoryEntry.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include <algorithm>

namespace osu::engine {

std::int32_t HistoryEntry::hashCode() const
{
    return core::HashCode().add(savedAt).add(source).add(options).value();
}

std::string HistoryEntry::toString() const
{
    return core::TextForm("HistoryEntry")
        .field("savedAt", savedAt)
        .field("source", source)
        .field("options", options)
        .field("result", result)
        .str();
}

bool HistoryEntry::sameAnalysis(const HistoryEntry& other) const
{
    return options == other.options && result.meta == other.result.meta;
}

std::vector<HistoryEntry> withNewEntry(HistoryEntry entry, const std::vector<HistoryEntry>& history)
{
    std::vector<HistoryEntry> next;
    next.reserve(std::min(history.size() + 1, kHistoryLimit));
    next.push_back(std::move(entry));
    for (const HistoryEntry& older : history) {
        if (next.size() == kHistoryLimit) {
            break;
        }
        // Compared with the new entry only, so repeats already among the older ones stay.
        if (!older.sameAnalysis(next.front())) {
            next.push_back(older);
        }
    }
    return next;
}

std::vector<HistoryEntry> mergedHistory(std::vector<HistoryEntry> live, std::vector<HistoryEntry> loaded)
{
    // Fixed before anything is appended, so loaded entries are checked against live ones and not
    // each other. The iterators are taken anew each turn because push_back may move the storage.
    const std::size_t liveCount = live.size();
    for (HistoryEntry& stored : loaded) {
        const bool repeated = std::any_of(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(liveCount),
            [&stored](const HistoryEntry& recorded) { return recorded.sameAnalysis(stored); });
        if (!repeated) {
            live.push_back(std::move(stored));
        }
    }
    // Cuts from the end, so loaded entries go before live ones.
    if (live.size() > kHistoryLimit) {
        live.resize(kHistoryLimit);
    }
    return live;
}

} // namespace osu::engine
