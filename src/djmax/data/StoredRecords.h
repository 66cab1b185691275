#pragma once

#include "djmax/data/HistoryEntity.h"
#include "djmax/data/Shared.h"
#include "djmax/data/SnapshotEntity.h"

#include "djmax/domain/CurveSnapshot.h"
#include "djmax/domain/RecommendationEvent.h"
#include "djmax/domain/Snapshot.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace djmax {

class AppDatabase;

// The records of the database rows: payloads decoded and encoded with the app's JSON codecs.
// Decoding throws core::json::JsonError for a payload that is not the record.

[[nodiscard]] std::vector<Snapshot> decodeSnapshots(std::span<const SnapshotEntity> rows);
[[nodiscard]] std::vector<CurveSnapshot> decodeHistory(std::span<const HistoryEntity> rows);

/// The row of `snapshot` for player `userNo`.
[[nodiscard]] SnapshotEntity snapshotRow(std::int64_t userNo, const Snapshot& snapshot);
/// A new history row of `point` for player `userNo`.
[[nodiscard]] HistoryEntity historyRow(std::int64_t userNo, const CurveSnapshot& point);

/// Snapshots keyed by key mode, a later one replacing an earlier one of the same key mode.
[[nodiscard]] std::map<std::int32_t, Shared<Snapshot>> byKeyMode(std::vector<Snapshot> snapshots);

/// Stores what a record refresh of player `userNo` fetched, in one write transaction: the
/// snapshot rows (replacing the key modes' rows), one history row per snapshot (a point already
/// stored for its query time is kept), and `events`. Nothing is stored when it throws.
void storeRefresh(AppDatabase& database, std::int64_t userNo, std::span<const Snapshot> snapshots,
    std::span<const RecommendationEvent> events);

} // namespace djmax
