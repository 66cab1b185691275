#pragma once

#include "djmax/data/DjmaxBackupDocument.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace djmax {

struct RepositoryParts;

/// The backup documents of the confirmed player, and restoring them into the stored records.
/// Reads and writes take the backup lock, so a refresh never stores records halfway through one.
class BackupService {
public:
    explicit BackupService(RepositoryParts& parts)
        : parts_(parts)
    {
    }

    /// The player a backup may run for now: the configured player once a refresh confirmed it,
    /// outside demo mode and after start. Any thread.
    [[nodiscard]] std::optional<std::int64_t> confirmedPlayer() const;

    /// See Repository::backupDocuments.
    [[nodiscard]] std::vector<DjmaxBackupDocument> documents(std::int64_t player);

    /// See Repository::restoreBackup.
    std::int32_t restore(std::int64_t player, std::span<const DjmaxBackupDocument> documents);

private:
    RepositoryParts& parts_;
};

} // namespace djmax
