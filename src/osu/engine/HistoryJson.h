#pragma once

#include "osu/engine/HistoryEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace osu::engine {

/// A stored history document as read.
struct HistoryLoad {
    /// The entries that decoded, newest first, at most 100.
    std::vector<HistoryEntry> entries;
    /// False when something of the document could not be read: it is not JSON, not an object, its
    /// "entries" is not a list, or an entry did not decode (that entry is skipped, the rest kept).
    bool complete = true;
};

/// The history in `text`, entry by entry: a blank text is an empty history. "version" is not
/// checked; unknown keys are ignored. Never fails.
[[nodiscard]] HistoryLoad decodeHistory(std::string_view text);

/// The document of `entries` (at most the first 100): "{}" for none, else an object whose only
/// key is "entries". Each entry holds "savedAt", "source", "options" and "result".
[[nodiscard]] std::string encodeHistory(const std::vector<HistoryEntry>& entries);

} // namespace osu::engine
