#pragma once

#include <functional>
#include <string>

namespace core::json {
class Value;
}
namespace account::backup {
class BackupRemote;
}

namespace account::signin {

/// The folder exports are written to: "private" in the caches directory, mode 0700.
[[nodiscard]] std::string accountExportDirectory();

/// Writes the account's data into "<directory>/qz-account-export-<uuid>.zip": "account.json" (the
/// account document with "game_backup" set to the backup listing), "README.txt" (texts::kExportReadme), and per listed
/// player its "index.json" and every stored object, in listing and index order. The listing is
/// read before and after; a backup that changes meanwhile fails with "备份正在更新，请稍后重新导出".
/// `ensureOwner` runs before each player and each object and throws to stop. More than
/// ACCOUNT_EXPORT_MAX_BYTES (AccountArchive) of entry data fails with "导出大小超限，请联系维护者" before it is
/// written. Entry names come only from decimal player numbers and checked digests. Any failure
/// removes the file; the caller owns the returned one. Blocks; runs on a worker.
[[nodiscard]] std::string exportAccountBackup(const core::json::Value& account, const backup::BackupRemote& remote,
    const std::function<void()>& ensureOwner, const std::string& directory);

} // namespace account::signin
