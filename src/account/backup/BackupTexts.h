#pragma once

#include <string_view>

// The user-facing texts of the cloud backup's transfer: the status before the first
// synchronisation and the failures a download raises. Qt-free constants.
namespace account::backup::texts {

inline constexpr std::string_view kWaitingForSync = "等待同步";
inline constexpr std::string_view kCloudChanged = "云备份已变化，请重试";
inline constexpr std::string_view kTooManyEntries = "云备份条目过多，请联系维护者";
inline constexpr std::string_view kBadEncoding = "备份编码无效";
inline constexpr std::string_view kDigestMismatch = "云备份摘要不符，本机数据未修改";

} // namespace account::backup::texts
