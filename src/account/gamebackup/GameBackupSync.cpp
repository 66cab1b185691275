// The synchronisation of one command: the QQ step, then the records step.
#include "account/gamebackup/GameBackup.h"

#include "account/gamebackup/GameBackupTexts.h"

#include "account/gamebackup/BackupObject.h"

#include "account/ReplyMembers.h"
#include "account/backup/BackupProtocol.h"
#include "account/backup/QqBackupAction.h"

#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/json/Value.h"
#include "djmax/data/Repository.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace account::gamebackup {

using backup::BackupIndex;
using backup::BackupJournal;
using backup::BackupRef;
using backup::CloudQq;
using backup::GameBackupState;
using backup::QqBackupConflict;

namespace {

// The most payload text that one run restores; more is refused before anything is written.
constexpr std::size_t kRestoreMaxBytes = 33'554'432;

core::json::Value summaryOf(const backup::BackupRemote& remote)
{
    return remote.summary();
}

std::string localQq(const djmax::Repository& repository)
{
    return repository.data().value().preferences.qq;
}

} // namespace

void GameBackup::synchronize(const BackupCommand& command)
{
    const bool isProfile = std::holds_alternative<ProfileCommand>(command);
    if (!repository_.data().value().initialized) {
        if (isProfile) {
            throw core::InvalidState(std::string(kProfileNotReady));
        }
        // The trigger asks again once the records have loaded.
        updateState([](GameBackupState& state) { state.message = kWaitingForProfile; });
        return;
    }
    qqStep(command);
    if (isProfile) {
        updateState([](GameBackupState& state) { state.message = state.conflict ? kQqConflict : kQqSynced; });
        return;
    }
    recordsStep();
}

void GameBackup::qqStep(const BackupCommand& command)
{
    const core::json::Value summary = summaryOf(remote_);
    ensureOwner();
    const CloudQq cloud = backup::parseCloudQq(summary);
    const std::string local = localQq(repository_);

    if (const auto* resolve = std::get_if<ResolveCommand>(&command)) {
        if (resolve->shown.local != local || resolve->shown.cloud != cloud) {
            // The user chose between numbers that are no longer the ones on screen: ask again.
            updateState([&](GameBackupState& state) {
                state.message = kQqChanged;
                state.conflict = local == cloud.qq ? std::nullopt : std::optional(QqBackupConflict { local, cloud });
            });
        } else if (!resolve->local) {
            adoptQq(local, cloud);
        } else {
            agreed(local, remote_.saveQq(local, cloud.revision));
        }
        return;
    }

    switch (backup::qqBackupAction(local, cloud, journal())) {
    case backup::QqBackupAction::ACK: {
        BackupJournal next = journal();
        next.observedQq = local;
        next.syncedQq = local;
        next.qqRevision = cloud.revision;
        saveJournal(next);
        updateState([](GameBackupState& state) { state.conflict.reset(); });
        break;
    }
    case backup::QqBackupAction::RESTORE:
        adoptQq(local, cloud);
        break;
    case backup::QqBackupAction::UPLOAD:
        agreed(local, remote_.saveQq(local, cloud.revision));
        break;
    case backup::QqBackupAction::CONFLICT:
        updateState([&](GameBackupState& state) { state.conflict = QqBackupConflict { local, cloud }; });
        break;
    }
}

void GameBackup::agreed(const std::string& local, const CloudQq& saved)
{
    BackupJournal next = journal();
    next.observedQq = local;
    next.syncedQq = saved.qq;
    next.qqRevision = saved.revision;
    saveJournal(next);
    updateState([](GameBackupState& state) { state.conflict.reset(); });
}

void GameBackup::adoptQq(const std::string& local, const CloudQq& cloud)
{
    ensureOwner();
    repository_.prefs().restoreQq(local, cloud.qq);
    if (local != cloud.qq && forgetAvatar_) {
        forgetAvatar_(local);
    }
    BackupJournal next = journal();
    next.observedQq = cloud.qq;
    next.syncedQq = cloud.qq;
    next.qqRevision = cloud.revision;
    saveJournal(next);
    updateState([](GameBackupState& state) { state.conflict.reset(); });
}

void GameBackup::ensureUnchanged(std::int64_t player, const std::optional<djmax::ConfirmedPlayer>& confirmed) const
{
    ensureOwner();
    if (repository_.confirmedBackupPlayer() != player || repository_.confirmedName().value() != confirmed) {
        throw core::InvalidState(std::string(kRecordsChanged));
    }
}

void GameBackup::recordsStep()
{
    const std::optional<std::int64_t> confirmedPlayer = repository_.confirmedBackupPlayer();
    if (!confirmedPlayer) {
        const bool demo = repository_.data().value().preferences.demoMode;
        updateState([demo](GameBackupState& state) { state.message = demo ? kDemoNotBackedUp : kQqChecked; });
        return;
    }
    const std::int64_t player = *confirmedPlayer;
    const std::optional<djmax::ConfirmedPlayer> confirmed = repository_.confirmedName().value();

    // Download side: what the cloud holds that no local document encodes to.
    std::unordered_set<std::string> localKeys;
    for (const djmax::DjmaxBackupDocument& document : repository_.backupDocuments(player)) {
        core::ensureActive();
        localKeys.insert(digests_.digestOf(document));
    }
    const BackupIndex index = remote_.index(player);
    std::vector<djmax::DjmaxBackupDocument> restore;
    std::size_t restoredBytes = 0;
    for (const BackupRef& ref : index.refs) {
        if (localKeys.contains(ref.sha)) {
            continue;
        }
        const core::Bytes bytes = remote_.download(player, ref);
        djmax::DjmaxBackupDocument document = readBackupObject(bytes);
        static_cast<void>(document.checked());
        if (document.player != player || document.kind != ref.kind || document.button != ref.button
            || document.queriedAt != ref.at) {
            throw core::InvalidArgument(std::string(kIdentityMismatch));
        }
        restoredBytes += document.payload.toText().size();
        if (restoredBytes > kRestoreMaxBytes) {
            throw core::InvalidArgument(std::string(kRestoreTooLarge));
        }
        restore.push_back(std::move(document));
    }
    // Objects read while the backup changed could mix two states of it.
    if (requiredLong(summaryOf(remote_), "revision") != index.revision) {
        throw core::InvalidArgument(std::string(kCloudUpdated));
    }
    ensureUnchanged(player, confirmed);

    const std::int32_t conflicts = restore.empty() ? 0 : repository_.restoreBackup(player, restore);

    // Upload side: what the index read above lacks; objects sent in this run are not added to it.
    const std::vector<djmax::DjmaxBackupDocument> documents = repository_.backupDocuments(player);
    std::unordered_set<std::string> remoteKeys;
    for (const BackupRef& ref : index.refs) {
        remoteKeys.insert(ref.sha);
    }
    for (const djmax::DjmaxBackupDocument& document : documents) {
        core::ensureActive();
        ensureUnchanged(player, confirmed);
        if (!remoteKeys.contains(digests_.digestOf(document))) {
            core::Bytes data;
            static_cast<void>(digests_.digestOf(document, &data));
            remote_.upload(player, data);
        }
    }
    digests_.endRound();

    const std::int64_t now = core::currentClock().wallMillis();
    BackupJournal next = journal();
    next.lastSuccess = now;
    saveJournal(next);
    const auto histories = static_cast<std::size_t>(
        std::count_if(documents.begin(), documents.end(), [](const auto& d) { return d.kind == "history"; }));
    const auto snapshots = static_cast<std::size_t>(
        std::count_if(documents.begin(), documents.end(), [](const auto& d) { return d.kind == "snapshot"; }));
    updateState([&](GameBackupState& state) {
        state.lastSuccess = now;
        state.message = syncedMessage(histories, snapshots, conflicts, state.conflict.has_value());
    });
}

} // namespace account::gamebackup
