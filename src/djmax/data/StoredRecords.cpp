#include "djmax/data/StoredRecords.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"
#include "djmax/data/Transact.h"

#include "djmax/domain/SnapshotJson.h"

#include "core/json/Codec.h"

#include <utility>

namespace djmax {

std::vector<Snapshot> decodeSnapshots(std::span<const SnapshotEntity> rows)
{
    std::vector<Snapshot> snapshots;
    snapshots.reserve(rows.size());
    for (const SnapshotEntity& row : rows) {
        snapshots.push_back(core::json::decode(row.payload, core::json::DirectCodec<Snapshot> { readSnapshot, decodeSnapshot }));
    }
    return snapshots;
}

std::vector<CurveSnapshot> decodeHistory(std::span<const HistoryEntity> rows)
{
    std::vector<CurveSnapshot> points;
    points.reserve(rows.size());
    for (const HistoryEntity& row : rows) {
        points.push_back(
            core::json::decode(row.payload, core::json::DirectCodec<CurveSnapshot> { readCurveSnapshot, decodeCurveSnapshot }));
    }
    return points;
}

SnapshotEntity snapshotRow(std::int64_t userNo, const Snapshot& snapshot)
{
    return SnapshotEntity { userNo, snapshot.scores.button, core::json::encode(snapshot, encodeSnapshot) };
}

HistoryEntity historyRow(std::int64_t userNo, const CurveSnapshot& point)
{
    return HistoryEntity { 0, userNo, point.button, point.queriedAt, core::json::encode(point, encodeCurveSnapshot) };
}

std::map<std::int32_t, Shared<Snapshot>> byKeyMode(std::vector<Snapshot> snapshots)
{
    std::map<std::int32_t, Shared<Snapshot>> map;
    for (Snapshot& snapshot : snapshots) {
        const std::int32_t button = snapshot.scores.button;
        map.insert_or_assign(button, std::move(snapshot));
    }
    return map;
}

void storeRefresh(AppDatabase& database, std::int64_t userNo, std::span<const Snapshot> snapshots,
    std::span<const RecommendationEvent> events)
{
    std::vector<SnapshotEntity> snapshotRows;
    std::vector<HistoryEntity> historyRows;
    snapshotRows.reserve(snapshots.size());
    historyRows.reserve(snapshots.size());
    for (const Snapshot& snapshot : snapshots) {
        snapshotRows.push_back(snapshotRow(userNo, snapshot));
        historyRows.push_back(historyRow(userNo, Snapshot::toCurveSnapshot(snapshot)));
    }
    AppDao& dao = database.dao();
    transact(database, [&] {
        dao.saveSnapshots(snapshotRows);
        dao.saveHistory(historyRows);
        for (const RecommendationEvent& event : events) {
            dao.saveEvent(event);
        }
    });
}

} // namespace djmax
