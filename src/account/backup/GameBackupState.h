#pragma once

#include "account/backup/BackupTexts.h"
#include "account/backup/QqBackupConflict.h"

#include <cstdint>
#include <optional>
#include <string>

namespace account::backup {

/// What the backup worker reports to the account panel.
struct GameBackupState {
    /// A synchronisation or a QQ resolution is running.
    bool busy = false;
    /// End of the last successful synchronisation, epoch milliseconds; 0 = never.
    std::int64_t lastSuccess = 0;
    /// The worker's status text, shown unchanged.
    std::string message = std::string(texts::kWaitingForSync);
    /// Set while the user has to choose between the local and the cloud number.
    std::optional<QqBackupConflict> conflict;

    friend bool operator==(const GameBackupState&, const GameBackupState&) = default;
};

} // namespace account::backup
