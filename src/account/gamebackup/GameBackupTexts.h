#pragma once

#include "account/AccountTexts.h"
#include "account/backup/BackupTexts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace account::gamebackup {

// What the game-data backup tells the account panel, and the texts of the failures it raises.

// The synchronisation's states.
inline constexpr std::string_view kWaitingForProfile = "等待本机资料就绪";
inline constexpr std::string_view kQqConflict = "QQ与云端不同，请在账号中心选择";
inline constexpr std::string_view kQqSynced = "QQ已同步";
inline constexpr std::string_view kQqChanged = "QQ号已变化，请重新选择";
inline constexpr std::string_view kDemoNotBackedUp = "演示数据不备份；QQ已检查";
inline constexpr std::string_view kQqChecked = "QQ已检查；确认DJMAX查分玩家后自动备份与合并";
inline constexpr std::string_view kStateReset = "已重新准备备份状态，原始游戏数据保留；QQ差异会再次询问";
inline constexpr std::string_view kConflictAnswer = "QQ与云端不同，请在账号中心选择保留哪份";
inline constexpr std::string_view kQqSyncUnavailable = "QQ同步暂不可用";
inline constexpr std::string_view kQqSyncUnfinished = "QQ同步暂未完成";
inline constexpr std::string_view kQqSyncUnfinishedKept = "QQ同步暂未完成，本机数据保留；可稍后下拉重试";
inline constexpr std::string_view kBackupUnfinished = "备份未完成";
/// Follows the failure's text when a backup run stops.
inline constexpr std::string_view kKeptRetrying = "；本机数据已保留，将自动重试";

// The failures the synchronisation and the transfer raise for what they expect.
inline constexpr std::string_view kAccountSwitched = account::texts::kAccountSwitched;
inline constexpr std::string_view kProfileNotReady = "本机资料尚未就绪，请稍后重试";
inline constexpr std::string_view kRecordsChanged = "查分玩家或成绩已变化，重新同步";
inline constexpr std::string_view kIdentityMismatch = "云备份身份不符";
inline constexpr std::string_view kRestoreTooLarge = "待恢复数据过大，可先导出云备份并联系维护者；未修改本机数据";
inline constexpr std::string_view kCloudUpdated = "云备份已更新，请重试";
inline constexpr std::string_view kObjectTooLarge = "单份备份过大，本机数据已保留";
inline constexpr std::string_view kInflatedTooLarge = "云备份解压大小超限";
inline constexpr std::string_view kBadEncoding = backup::texts::kBadEncoding;

/// The message of a successful synchronisation: how many history and snapshot documents the
/// device holds now, the conflicts the restore kept locally, and whether a QQ choice is pending,
/// as in "12条成长记录、4个键数成绩已同步；QQ已同步".
[[nodiscard]] std::string syncedMessage(
    std::size_t histories, std::size_t snapshots, std::int32_t conflicts, bool qqPending);

} // namespace account::gamebackup
