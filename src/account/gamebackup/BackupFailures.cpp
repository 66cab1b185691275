#include "account/gamebackup/BackupFailures.h"

#include "account/gamebackup/GameBackupTexts.h"

#include "account/AccountError.h"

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
    "QQ号已在本机更改，请重试",
    kInflatedTooLarge,
    kIdentityMismatch,
    kRestoreTooLarge,
    kCloudUpdated,
    kRecordsChanged,
    kObjectTooLarge,
    "云备份已变化，请重试",
    "云备份条目过多，请联系维护者",
    kBadEncoding,
    "云备份摘要不符，本机数据未修改",
    "请先确认同一查分玩家",
    "查分玩家已变化",
    "备份类型无效",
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
