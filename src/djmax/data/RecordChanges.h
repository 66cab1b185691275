#pragma once

#include "djmax/domain/RecommendationEvent.h"
#include "djmax/domain/Snapshot.h"

#include <cstdint>
#include <span>
#include <vector>

namespace djmax {

/// How many records of the `fresh` snapshots are new or differ in any field from the record of the
/// same chart in the `stored` snapshot of their key mode (a later stored snapshot of a key mode
/// wins). A snapshot without records adds nothing. Pure.
[[nodiscard]] std::int32_t countChangedRecords(std::span<const Snapshot> fresh, std::span<const Snapshot> stored);

/// Recommendation events answered by the `fresh` snapshots: an event whose chart was played later
/// than it was shown (and not more than 60 s past `nowMillis`), with the same NEW group and highest
/// DJ POWER, above the best score seen so far, and not skipped, records that score, its time and
/// whether it reached the target. Every other event stays as it is; the order is kept. Pure.
[[nodiscard]] std::vector<RecommendationEvent> observeEvents(
    std::vector<RecommendationEvent> events, std::span<const Snapshot> fresh, std::int64_t nowMillis);

} // namespace djmax
