#pragma once

#include "account/backup/BackupRef.h"

#include <cstdint>
#include <vector>

namespace account::backup {

/// A player's whole cloud backup index, read at one revision.
struct BackupIndex {
    std::int64_t revision = 0;
    /// In the order the pages delivered them.
    std::vector<BackupRef> refs;

    friend bool operator==(const BackupIndex&, const BackupIndex&) = default;
};

} // namespace account::backup
