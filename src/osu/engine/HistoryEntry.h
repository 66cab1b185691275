#pragma once

#include "osu/engine/Analysis.h"
#include "osu/engine/AnalysisOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace osu::engine {

/// The most analyses the history keeps.
inline constexpr std::size_t kHistoryLimit = 100;

/// One saved analysis.
struct HistoryEntry {
    /// Wall-clock milliseconds since the epoch.
    std::int64_t savedAt = 0;
    /// "bid " and the id for a downloaded difficulty, else the picked file's name.
    std::string source;
    AnalysisOptions options;
    Analysis result;

    [[nodiscard]] bool operator==(const HistoryEntry& other) const = default;
    /// From the time, the source and the options, which equal entries share; the result is left out.
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;

    /// The same analysis: equal options and equal beatmap metadata of the result.
    [[nodiscard]] bool sameAnalysis(const HistoryEntry& other) const;
};

/// `entry` first, then the entries of `history` that are not the same analysis, at most 100.
[[nodiscard]] std::vector<HistoryEntry> withNewEntry(HistoryEntry entry, const std::vector<HistoryEntry>& history);

/// The live entries in order, then each loaded one that is not the same analysis as a live one,
/// at most 100.
[[nodiscard]] std::vector<HistoryEntry> mergedHistory(std::vector<HistoryEntry> live, std::vector<HistoryEntry> loaded);

} // namespace osu::engine
