#pragma once

#include <cstdint>
#include <string>

namespace account::backup {

/// One entry of a player's cloud backup index: one stored backup object.
struct BackupRef {
    /// The service's number of the entry, above the cursor of the page that delivered it.
    std::int64_t id = 0;
    /// SHA-256 of the object as 64 lower-case hex digits; the object's address.
    std::string sha;
    /// The object's length, 1..1,048,576.
    std::int32_t bytes = 0;
    /// The number of 8192-byte parts.
    std::int32_t parts = 0;
    /// "history" or "snapshot".
    std::string kind;
    /// The key mode: 4, 5, 6 or 8.
    std::int32_t button = 0;
    /// The document's query time, epoch milliseconds.
    std::int64_t at = 0;

    friend bool operator==(const BackupRef&, const BackupRef&) = default;
};

} // namespace account::backup
