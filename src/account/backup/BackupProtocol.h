#pragma once

#include "account/backup/CloudQq.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core::json {
class Value;
}

namespace account::backup {

/// Part size of a backup object's transfer.
inline constexpr std::int32_t BACKUP_PART_BYTES = 8192;
/// Largest object the index accepts and the encoder makes.
inline constexpr std::int32_t BACKUP_OBJECT_MAX_BYTES = 1'048'576;
/// Largest index of one player that is read.
inline constexpr std::size_t BACKUP_INDEX_MAX_ENTRIES = 20'000;
/// The account summary: revision, QQ record and players.
inline constexpr std::string_view BACKUP_SUMMARY_PATH = "/v1/me/game-backups";

/// "/v1/me/game-backups/djmax/<player>"; the player must be above 0 (InvalidArgument).
[[nodiscard]] std::string backupPath(std::int64_t player);

/// Whether `text` is an object digest: exactly 64 lower-case hex digits.
[[nodiscard]] bool isBackupSha(std::string_view text);

/// Whether `text` is a QQ number: 5 to 11 decimal digits, the first not 0.
[[nodiscard]] bool isQqNumber(std::string_view text);

/// The QQ record of a summary or save reply: "qq" (empty or a QQ number) and "qq_revision" (0 or
/// more), else InvalidArgument; missing or mistyped members fail in the JSON layer.
[[nodiscard]] CloudQq parseCloudQq(const core::json::Value& object);

} // namespace account::backup
