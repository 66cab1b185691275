#include "account/backup/QqBackupAction.h"

namespace account::backup {

QqBackupAction qqBackupAction(std::string_view local, const CloudQq& cloud, const BackupJournal& journal)
{
    if (local == cloud.qq) {
        return QqBackupAction::ACK;
    }
    const bool observedOther = journal.observedQq.has_value() && *journal.observedQq != local;
    if (!local.empty() || observedOther) {
        if (cloud.revision == 0) {
            return QqBackupAction::UPLOAD;
        }
        if (observedOther && journal.qqRevision == cloud.revision && journal.syncedQq == cloud.qq) {
            return QqBackupAction::UPLOAD;
        }
        return QqBackupAction::CONFLICT;
    }
    return QqBackupAction::RESTORE;
}

} // namespace account::backup
