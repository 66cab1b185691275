#pragma once

#include "djmax/data/FavoriteEntity.h"
#include "djmax/data/HistoryEntity.h"
#include "djmax/data/ObservedQuery.h"
#include "djmax/data/SnapshotEntity.h"

#include "djmax/domain/RecommendationEvent.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace djmax {

class AppDatabase;

/// Every read and write of the local database's tables. Writes run in a transaction of their own,
/// or join the caller's `transact`; reads see the last committed state, or the caller's transaction.
/// All block the caller (never Main) and throw DatabaseError on an SQLite failure.
class AppDao {
public:
    explicit AppDao(AppDatabase& database)
        : database_(database)
    {
    }
    AppDao(const AppDao&) = delete;
    AppDao& operator=(const AppDao&) = delete;

    /// The player's recommendation events, by key mode, chart key and time shown.
    [[nodiscard]] std::vector<RecommendationEvent> events(std::int64_t userNo);

    /// Every favourite; collected again after each commit that changed the favourites.
    [[nodiscard]] ObservedQuery<std::vector<FavoriteEntity>> favorites();

    /// Whether `title` is a favourite, as a transaction of this thread sees it when there is one.
    [[nodiscard]] bool isFavorite(std::int32_t title);

    /// The player's history, oldest query first.
    [[nodiscard]] std::vector<HistoryEntity> history(std::int64_t userNo);

    /// Removes the favourite `title`; nothing happens when there is none.
    void removeFavorite(std::int32_t title);

    /// Stores `event`, replacing the one with the same player, key mode, chart key and time shown.
    void saveEvent(const RecommendationEvent& event);

    /// Stores `favorite`, replacing the one with the same title.
    void saveFavorite(const FavoriteEntity& favorite);

    /// Stores each row; a row whose id is 0 gets the next id. A row whose id, or whose player, key mode
    /// and query time, is already stored is dropped silently.
    void saveHistory(std::span<const HistoryEntity> rows);

    /// What a refresh stores, in one write (one savepoint inside the caller's `transact`), as
    /// saveSnapshots, saveHistory and saveEvent would store it: `history` holds one row per
    /// snapshot. The rows of index i are read once `ready(i)` has returned, in index order, so the
    /// caller may fill the later ones meanwhile; a failure it throws writes nothing.
    void saveRefresh(std::span<const SnapshotEntity> snapshots, std::span<const HistoryEntity> history,
        std::span<const RecommendationEvent> events, const std::function<void(std::size_t)>& ready = {});

    /// Stores each row, replacing the one with the same player and key mode.
    void saveSnapshots(std::span<const SnapshotEntity> rows);

    /// The player's snapshots, by key mode.
    [[nodiscard]] std::vector<SnapshotEntity> snapshots(std::int64_t userNo);

private:
    AppDatabase& database_;
};

} // namespace djmax
