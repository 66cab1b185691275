#pragma once

#include <string>
#include <string_view>

// The user-facing texts of the account hub: what the account screen shows while it prepares, and
// the home refresh's problem lines. Qt-free.
namespace account::hub::texts {

inline constexpr std::string_view kLoading = "正在加载";
inline constexpr std::string_view kGuestPreparing = "正在准备游客空间";
inline constexpr std::string_view kGuestFailed = "游客资料暂不可用";
inline constexpr std::string_view kResolving = "正在准备资料";
inline constexpr std::string_view kLocalFailed = "本机资料暂不可用";
inline constexpr std::string_view kRoomPreparing = "正在准备房间";
inline constexpr std::string_view kRoomFailed = "房间暂时无法加载";

// The parts of the home refresh, as their problem lines name them.
inline constexpr std::string_view kNicknamePart = "昵称同步";
inline constexpr std::string_view kQqPart = "QQ同步";
inline constexpr std::string_view kInboxPart = "站内信";
inline constexpr std::string_view kUpdatePart = "软件更新";
inline constexpr std::string_view kNoticesPart = "公告";

inline constexpr std::string_view kPartTimedOut = "连接超时，可稍后重试";
inline constexpr std::string_view kPartUnfinished = "暂未完成，请稍后重试";

/// A part's problem line: "公告：" and what went wrong.
[[nodiscard]] inline std::string problemLine(std::string_view part, std::string_view text)
{
    return std::string(part) + "：" + std::string(text);
}

} // namespace account::hub::texts
