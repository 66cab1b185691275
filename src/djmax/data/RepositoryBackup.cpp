// Repository: the backup documents of the confirmed player, and restoring them.

#include "djmax/data/Repository.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/DjmaxBackupMerge.h"
#include "djmax/data/StoredRecords.h"
#include "djmax/data/Transact.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/async/CurrentJob.h"

#include <utility>

namespace djmax {

// Holding backupLock_ keeps a refresh from storing records, and a restore from running, while the
// documents are built. History points come first, then snapshots, and each document has to pass
// checked() or the whole call fails.
std::vector<DjmaxBackupDocument> Repository::backupDocuments(std::int64_t player)
{
    core::FairMutex::Guard backup(backupLock_);
    if (confirmedBackupPlayer() != player) {
        throw core::InvalidArgument("请先确认同一查分玩家");
    }
    // One transaction, so that history and snapshots come from the same committed state.
    return transact(*database_, [&] {
        std::vector<DjmaxBackupDocument> documents;
        for (const CurveSnapshot& point : decodeHistory(dao_.history(player))) {
            documents.push_back(DjmaxBackupDocument::fromHistory(point).checked());
        }
        for (const Snapshot& snapshot : decodeSnapshots(dao_.snapshots(player))) {
            documents.push_back(DjmaxBackupDocument::fromSnapshot(snapshot).checked());
        }
        return documents;
    });
}

// Merges the documents into the player's stored records, publishes the result and returns the
// number of conflicts. playerLock_ is taken before backupLock_: configure and exitDemo hold the
// first while they wait for a refresh that may need the second, so the opposite order could
// deadlock.
std::int32_t Repository::restoreBackup(std::int64_t player, std::span<const DjmaxBackupDocument> documents)
{
    core::FairMutex::Guard configuration(playerLock_);
    core::FairMutex::Guard backup(backupLock_);
    if (confirmedBackupPlayer() != player) {
        throw core::InvalidArgument("查分玩家已变化");
    }
    const games::GameRequestToken ticket = requestGate_.token(core::decimalText(player));
    const auto stillCurrent = [&] { return requestGate_.isCurrent(ticket) && confirmedBackupPlayer() == player; };

    DjmaxBackupMerge merge = transact(*database_, [&] {
        const std::vector<CurveSnapshot> points = decodeHistory(dao_.history(player));
        const std::vector<Snapshot> snapshots = decodeSnapshots(dao_.snapshots(player));
        DjmaxBackupMerge merged = mergeDjmaxBackup(player, points, snapshots, documents);
        // Both checks stand before the first write, so a cancelled restore, or one whose player
        // changed during the merge, leaves by exception with no row saved.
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
        dao_.saveHistory(historyRows);
        dao_.saveSnapshots(snapshotRows);
        return merged;
    });
    // The merged rows are stored by now; a cancellation here skips only the publishing.
    core::ensureActive();

    const std::map<std::int32_t, Shared<Snapshot>> byMode = byKeyMode(merge.snapshots);
    const Shared<std::vector<CurveSnapshot>> histories(merge.histories);
    // The player is checked again inside the update, since the commit took time. Both collections
    // are replaced whole, not merged into the published ones.
    dataState_.update([&](AppData data) {
        if (stillCurrent()) {
            data.snapshots = byMode;
            data.histories = histories;
        }
        return data;
    });
    return merge.conflicts;
}

} // namespace djmax
