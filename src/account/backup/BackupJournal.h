#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace account::backup {

/// The backup worker's memory of the last agreement between the local profile and the cloud.
/// Stored as one JSON object per account; fields at their defaults are left out.
struct BackupJournal {
    /// The local QQ number as the last synchronisation saw it.
    std::optional<std::string> observedQq;
    /// The number local and cloud held in common then.
    std::optional<std::string> syncedQq;
    /// The cloud QQ revision then.
    std::int64_t qqRevision = 0;
    /// End of the last successful synchronisation, epoch milliseconds.
    std::int64_t lastSuccess = 0;

    friend bool operator==(const BackupJournal&, const BackupJournal&) = default;
};

/// Compact JSON with the keys "observedQq", "syncedQq", "qqRevision", "lastSuccess" in that order,
/// defaults left out: a journal that recorded nothing is "{}".
[[nodiscard]] std::string encodeBackupJournal(const BackupJournal& journal);

/// Reads a journal document: missing keys take their defaults, unknown keys are ignored; a value
/// of the wrong type throws core::json::JsonError.
[[nodiscard]] BackupJournal decodeBackupJournal(std::string_view json);

/// The journal file of `userId` in `dataDirectory`: "<dir>/qz-game-backup-<id>.json". Only a
/// 36-character id of "[a-f0-9-]" is accepted (InvalidArgument otherwise), so no id can reach
/// outside the directory.
[[nodiscard]] std::string backupJournalPath(std::string_view dataDirectory, std::string_view userId);

} // namespace account::backup
