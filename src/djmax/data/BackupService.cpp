/*
 * Exports a player's stored history and snapshots as backup documents, and merges such documents
 * back in. Both directions take their locks first and then demand that the given player is the
 * confirmed one. A restore reads, merges and saves in one transaction, and afterwards publishes
 * the merged records to the shared in-memory data, asking at each stage whether the player is
 * still current.
 */
#include "djmax/data/BackupService.h"

#include "djmax/data/DataTexts.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/DjmaxBackupMerge.h"
#include "djmax/data/RepositoryParts.h"
#include "djmax/data/StoredRecords.h"
#include "djmax/data/Transact.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/async/CurrentJob.h"

#include <utility>

namespace djmax {

std::optional<std::int64_t> BackupService::confirmedPlayer() const
{
    const AppData data = parts_.data.value();
    if (!data.initialized || data.preferences.demoMode || data.preferences.userNo < 1) {
        return std::nullopt;
    }
    const std::optional<ConfirmedPlayer> confirmed = parts_.confirmed.value();
    // The confirmation may belong to a player chosen earlier, so its number has to match the one
    // in the preferences.
    if (!confirmed || confirmed->userNo != data.preferences.userNo) {
        return std::nullopt;
    }
    return data.preferences.userNo;
}

std::vector<DjmaxBackupDocument> BackupService::documents(std::int64_t player)
{
    parts_.checkOpen();
    core::FairMutex::Guard backup(parts_.backupLock);
    // An empty result differs from any number, so this one comparison covers both "nobody
    // confirmed" and "someone else confirmed".
    if (confirmedPlayer() != player) {
        throw core::InvalidArgument(std::string(texts::kConfirmBackupPlayer));
    }
    // One transaction, so that history and snapshots come from the same committed state.
    return transact(*parts_.database, [&] {
        std::vector<DjmaxBackupDocument> documents;
        for (const CurveSnapshot& point : decodeHistory(parts_.dao.history(player))) {
            documents.push_back(DjmaxBackupDocument::fromHistory(point).checked());
        }
        for (const Snapshot& snapshot : decodeSnapshots(parts_.dao.snapshots(player))) {
            documents.push_back(DjmaxBackupDocument::fromSnapshot(snapshot).checked());
        }
        return documents;
    });
}

std::int32_t BackupService::restore(std::int64_t player, std::span<const DjmaxBackupDocument> documents)
{
    parts_.checkOpen();
    // playerLock is taken before backupLock; code that took them the other way round could
    // deadlock with this. Both are held until the return, so they also cover the update of the
    // in-memory data.
    core::FairMutex::Guard configuration(parts_.playerLock);
    core::FairMutex::Guard backup(parts_.backupLock);
    if (confirmedPlayer() != player) {
        throw core::InvalidArgument(std::string(texts::kBackupPlayerChanged));
    }
    // The token marks the state of the gate at the start, and stillCurrent compares against it
    // later, together with the confirmed player.
    const games::GameRequestToken ticket = parts_.requestGate.token(core::decimalText(player));
    const auto stillCurrent = [&] { return parts_.requestGate.isCurrent(ticket) && confirmedPlayer() == player; };

    DjmaxBackupMerge merge = transact(*parts_.database, [&] {
        const std::vector<CurveSnapshot> points = decodeHistory(parts_.dao.history(player));
        const std::vector<Snapshot> snapshots = decodeSnapshots(parts_.dao.snapshots(player));
        DjmaxBackupMerge merged = mergeDjmaxBackup(player, points, snapshots, documents);
        // Both checks stand after the merge and before the first save, so a cancelled task or a
        // changed player stops here with no row written.
        core::ensureActive();
        core::require(stillCurrent());
        std::vector<HistoryEntity> historyRows;
        for (const CurveSnapshot& point : merged.histories) {
            historyRows.push_back(historyRow(player, point));
        }
        std::vector<SnapshotEntity> snapshotRows;
        for (const Snapshot& snapshot : merged.snapshots) {
            snapshotRows.push_back(snapshotRow(player, snapshot));
        }
        parts_.dao.saveHistory(historyRows);
        parts_.dao.saveSnapshots(snapshotRows);
        return merged;
    });
    core::ensureActive();

    const std::map<std::int32_t, Shared<Snapshot>> byMode = byKeyMode(merge.snapshots);
    const Shared<std::vector<CurveSnapshot>> histories(merge.histories);
    parts_.data.update([&](AppData data) {
        // Asked again because the player may have changed since the rows were saved. The data then
        // goes back as it came, so one player's records do not appear under another, while the
        // saved rows stay in the database.
        if (stillCurrent()) {
            data.snapshots = byMode;
            data.histories = histories;
        }
        return data;
    });
    return merge.conflicts;
}

} // namespace djmax
