#pragma once

#include <string_view>

/// The fixed texts of the osu! room's About panels. The page is built from plain records, so the
/// texts are plain constants rather than a QML singleton.
namespace osu::ui::about_texts {

inline constexpr std::string_view kSources = "数据来源";
inline constexpr std::string_view kOfficialTitle = "osu! · 官方 API 与谱面资料";
inline constexpr std::string_view kOfficialNote
    = "通过官网授权查询本人公开资料；单份 .osu 从官方按需读取。本地分析和预览不上传谱面。";
inline constexpr std::string_view kPrivateTitle = "veyra · 私服公开资料与成绩";
inline constexpr std::string_view kPrivateNote = "关联仅保存在本机，不代表私服账号归属认证；与官方授权独立。";
inline constexpr std::string_view kMirrorTitle = "Nerinyan · 社区谱包镜像";
inline constexpr std::string_view kMirrorNote = "仅在主动点击下载时请求完整谱包，不携带 osu! 凭据。";
inline constexpr std::string_view kCredits = "开源项目";
inline constexpr std::string_view kTrademark
    = "osu! 是 ppy Pty Ltd 的商标。本工具为非官方玩家工具，与 ppy 及上述项目作者无隶属或背书关系。";

} // namespace osu::ui::about_texts
