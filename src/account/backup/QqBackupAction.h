#pragma once

#include "account/backup/BackupJournal.h"
#include "account/backup/CloudQq.h"

#include <cstdint>
#include <string_view>

namespace account::backup {

/// What one synchronisation does with the QQ number.
enum class QqBackupAction : std::uint8_t {
    /// Local and cloud agree; nothing is sent and the journal records the agreement.
    ACK,
    /// The local profile has none and dropped none: the cloud's number is taken.
    RESTORE,
    /// The local number is new to the cloud and is saved there.
    UPLOAD,
    /// Both sides may have changed; the user chooses.
    CONFLICT,
};

/// Chooses the action from the local number, the cloud record and the journal. A number the user
/// cleared after an agreement travels to the cloud as empty; a profile that never had one takes
/// the cloud's.
[[nodiscard]] QqBackupAction qqBackupAction(std::string_view local, const CloudQq& cloud, const BackupJournal& journal);

} // namespace account::backup
