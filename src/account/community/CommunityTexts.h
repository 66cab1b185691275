#pragma once

// The user-facing texts of the community services: the alias requests, the public alias list, the
// nickname sync and the unread count. Qt-free constants.
namespace account::community::texts {

inline constexpr const char* kRequestSubmitted = "申请已提交，审核结果会通过站内信通知。";
inline constexpr const char* kRequestsUnavailable = "申请记录暂不可用";
inline constexpr const char* kRequestUnconfirmed = "提交结果尚未确认，请重试原申请";

inline constexpr const char* kAliasesTimedOut = "别名词库连接超时，保留已有缓存";
inline constexpr const char* kAliasesUnavailable = "别名词库暂不可用，保留已有缓存";

/// What the nickname sync panel shows before the first sync.
inline constexpr const char* kNameSyncInitial = "登录后昵称同步到账号，用于识别别名申请。";
inline constexpr const char* kNameSynced = "昵称已同步到账号";
inline constexpr const char* kCloudNameLong = "云端昵称较长，请选择使用本机昵称或在本机编辑后同步";
inline constexpr const char* kCloudNameUnset = "尚未设置账号昵称；编辑保存后自动同步。";
inline constexpr const char* kNameConflict = "云端与本机昵称不同，请选择保留哪一份。";
inline constexpr const char* kLocalNameMoved = "本机昵称刚刚改变，请重试同步";
inline constexpr const char* kCloudNameMoved = "云端昵称已改变，请重新同步并比较";
inline constexpr const char* kNameSyncFailed = "昵称同步失败，本机保存仍保留";
inline constexpr const char* kLocalNameChanged = "本机昵称已改变，请重试";
/// The nickname a profile starts with, which the sync does not push over the account's own. The
/// game's data layer names the same default; this layer may not reach it.
inline constexpr const char* kDefaultProfileName = "DJMAX 玩家";

inline constexpr const char* kInboxUnavailable = "站内信暂不可用";

} // namespace account::community::texts
