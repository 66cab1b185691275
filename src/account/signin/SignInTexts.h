#pragma once

#include <string_view>

// The user-facing texts of the account's data export: the archive's README and the failures that
// stop it. Qt-free constants.
namespace account::signin::texts {

/// The fixed README of the archive.
inline constexpr std::string_view kExportReadme
    = "账号资料在 account.json；djmax/ 中为原始成长记录与完整成绩快照（gzip "
      "JSON）。保留原查询时间；不要公开分享此文件。";
/// The backup listing changed while the export read it.
inline constexpr std::string_view kExportChanging = "备份正在更新，请稍后重新导出";
/// The entries would pass the archive's cap.
inline constexpr std::string_view kExportTooLarge = "导出大小超限，请联系维护者";

} // namespace account::signin::texts
