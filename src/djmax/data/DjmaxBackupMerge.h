#pragma once

#include "djmax/domain/CurveSnapshot.h"
#include "djmax/domain/Snapshot.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace djmax {

struct DjmaxBackupDocument;

/// What a player's records are after merging backup documents into the stored ones.
struct DjmaxBackupMerge {
    /// Every history point, by query time and then key mode.
    std::vector<CurveSnapshot> histories;
    /// At most one snapshot per key mode.
    std::vector<Snapshot> snapshots;
    /// How many backup records collided with a different record of the same key and were dropped.
    std::int32_t conflicts = 0;

    [[nodiscard]] bool operator==(const DjmaxBackupMerge&) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "DjmaxBackupMerge(histories=[…], snapshots=[…], conflicts=…)".
    [[nodiscard]] std::string toString() const;
};

/// Merges `documents` of player `player` into the player's stored history points and snapshots. History
/// points are only added: a document fills a gap, and one that collides with a different point of the same
/// key mode and query time is dropped and counted. For each key mode the newest snapshot wins; two
/// different snapshots of the same query time keep the stored one (or the first document) and count a
/// conflict. Pure. Throws, before merging anything, the failure of the first document that fails
/// DjmaxBackupDocument::checked, or InvalidArgument for a document of another player.
[[nodiscard]] DjmaxBackupMerge mergeDjmaxBackup(std::int64_t player, std::span<const CurveSnapshot> histories,
    std::span<const Snapshot> snapshots, std::span<const DjmaxBackupDocument> documents);

} // namespace djmax
