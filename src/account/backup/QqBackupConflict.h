#pragma once

#include "account/backup/CloudQq.h"

#include <string>

namespace account::backup {

/// A QQ-number difference that the user settles: the device's number against the cloud's.
struct QqBackupConflict {
    /// Empty when the local profile has none.
    std::string local;
    CloudQq cloud;

    friend bool operator==(const QqBackupConflict&, const QqBackupConflict&) = default;
};

} // namespace account::backup
