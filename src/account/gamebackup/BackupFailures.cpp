#include "account/gamebackup/BackupFailures.h"

#include "account/gamebackup/GameBackupTexts.h"

#include "account/AccountError.h"
#include "account/backup/BackupTexts.h"

#include "djmax/data/DataTexts.h"

#include "core/Failure.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace account::gamebackup {

namespace {

// What the synchronisation, the transfer, the repository's backup operations and the profile's
// compare-and-set raise for the situations they expect.
constexpr std::array<std::string_view, 15> kKnownTexts {
    kProfileNotReady,
    djmax::texts::kQqNumberChanged,
    kInflatedTooLarge,
    kIdentityMismatch,
    kRestoreTooLarge,
    kCloudUpdated,
    kRecordsChanged,
    kObjectTooLarge,
    backup::texts::kCloudChanged,
    backup::texts::kTooManyEntries,
    kBadEncoding,
    backup::texts::kDigestMismatch,
    djmax::texts::kConfirmBackupPlayer,
    djmax::texts::kBackupPlayerChanged,
    djmax::texts::kBackupKindInvalid,
};

} // namespace

std::optional<std::string> backupFailureText(const std::exception& failure)
{
    if (const auto* error = dynamic_cast<const AccountError*>(&failure)) {
        return error->message();
    }
    if (dynamic_cast<const core::Failure*>(&failure) == nullptr) {
        return std::nullopt;
    }
    const std::string_view text = failure.what();
    if (std::find(kKnownTexts.begin(), kKnownTexts.end(), text) != kKnownTexts.end()) {
        return std::string(text);
    }
    return std::nullopt;
}

std::int32_t retryAfterSeconds(const std::exception& failure)
{
    if (const auto* error = dynamic_cast<const AccountError*>(&failure)) {
        return error->retryAfter();
    }
    return 0;
}

} // namespace account::gamebackup
