#pragma once

#include <string>
#include <string_view>

/// The texts of the DJMAX data that reach the user: the archive service's answers, a refresh's
/// failures and notes, the catalog's change rows, the stored preferences and the backups.
namespace djmax::texts {

// The archive service's statuses and error codes.
inline constexpr std::string_view kArchiveNoDjClass = "暂无 DJ CLASS";
inline constexpr std::string_view kArchiveNoTier = "尚无 Tier";
inline constexpr std::string_view kArchiveUnknownNickname = "V-ARCHIVE 找不到该昵称，请核对网站昵称";
inline constexpr std::string_view kArchiveInvalidToken = "Token 无效";
inline constexpr std::string_view kArchiveForbidden = "V-ARCHIVE 拒绝请求（HTTP 403），请检查网络或稍后重试";
inline constexpr std::string_view kArchiveNotFound = "玩家或资料不存在";
inline constexpr std::string_view kArchiveTooManyRequests = "请求频繁，请稍后重试";
inline constexpr std::string_view kArchiveDataUnavailable = "数据暂不可用";
/// "V-ARCHIVE 服务暂不可用（HTTP <status>）".
[[nodiscard]] std::string archiveUnavailable(int status);

// A failed record refresh: a record it cannot read, and each kind of network failure.
inline constexpr std::string_view kRefreshIncompatible = "成绩资料格式不兼容";
inline constexpr std::string_view kArchiveUnreachable = "无法连接 V-ARCHIVE，请检查网络或 DNS";
inline constexpr std::string_view kArchiveTimedOut = "V-ARCHIVE 请求超时，请稍后重试";
inline constexpr std::string_view kSecureConnectionFailed = "安全连接失败，请检查网络与系统时间";
inline constexpr std::string_view kNetworkFailed = "网络请求失败，请检查网络后重试";
inline constexpr std::string_view kRefreshFailed = "刷新失败";

// The refresh's notes and refusals.
inline constexpr std::string_view kDemoDataReady = "演示数据已就绪";
/// The nickname that, configured as the player (Repository::configure), switches the data space
/// into demo mode instead of naming a player; the demo data's own nickname is another text
/// (djmax::texts::kDemoNickname of the domain).
inline constexpr std::string_view kDemoModeNickname = "样例值308417";
/// A guest's first visit could not switch the data space into demo mode.
inline constexpr std::string_view kDemoNotOpened = "演示数据未能打开";
inline constexpr std::string_view kSetPlayerFirst = "先设置查分玩家";
inline constexpr std::string_view kConfigureTokenFirst = "先配置 Token";
inline constexpr std::string_view kIdentityInvalid = "身份资料无效";
inline constexpr std::string_view kIdentityChanged = "玩家身份已变化，请重试";
inline constexpr std::string_view kInvalidKeyMode = "键数无效";
inline constexpr std::string_view kConfigurePlayerFirst = "请先配置查分玩家";
inline constexpr std::string_view kExportPlayerChanged = "查分玩家已变化，请返回成绩页重新生成";
/// The records an export draws could not be fetched, for a reason not worded otherwise.
inline constexpr std::string_view kExportFetchFailed = "获取成绩失败，请稍后重试";
/// "更新 <count> 条": how many records a refresh changed; it starts with kRecordsUpdatedPrefix, which
/// the room's banner goes by to show it briefly.
[[nodiscard]] std::string recordsUpdated(int count);
inline constexpr std::string_view kRecordsUpdatedPrefix = "更新 ";

// The catalog: its failed refresh, a start that could not read everything, its change rows.
inline constexpr std::string_view kCatalogRefreshFailed = "曲库更新失败，保留本地资料";
inline constexpr std::string_view kStartReadFailed = "部分本机资料读取失败，本机数据已保留";
inline constexpr std::string_view kSongAdded = "新增曲目";
inline constexpr std::string_view kSongRemoved = "曲目移出目录";
inline constexpr std::string_view kPackLabel = "曲包";
inline constexpr std::string_view kNameLabel = "曲名";
inline constexpr std::string_view kComposerLabel = "作曲家";
inline constexpr std::string_view kGroupLabel = "分组";

// The stored preferences.
inline constexpr std::string_view kDefaultProfileName = "DJMAX 玩家";
inline constexpr std::string_view kPreferencesUnreadable = "设置文件无法读取";
inline constexpr std::string_view kPreferencesDamaged = "设置文件已损坏";
inline constexpr std::string_view kPreferencesInvalid = "设置文件格式无效";
inline constexpr std::string_view kNicknameChanged = "本机昵称已改变，请重试";
inline constexpr std::string_view kQqNumberChanged = "QQ号已在本机更改，请重试";
/// `problem` of a preference file set aside as `keptFile`, the defaults in use.
[[nodiscard]] std::string preferencesKeptAs(const std::string& problem, const std::string& keptFile);
/// `problem` of a preference file that could not be moved aside, the defaults in use for now.
[[nodiscard]] std::string preferencesNotMoved(const std::string& problem);

// Backups and the shipped radar.
inline constexpr std::string_view kConfirmBackupPlayer = "请先确认同一查分玩家";
inline constexpr std::string_view kBackupPlayerChanged = "查分玩家已变化";
inline constexpr std::string_view kBackupKindInvalid = "备份类型无效";
inline constexpr std::string_view kUnknownRadarMode = "未知雷达模式";

} // namespace djmax::texts
