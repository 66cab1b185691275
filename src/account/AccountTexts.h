#pragma once

#include <array>
#include <string_view>

// The user-facing texts of the account service connection: its transport and reply failures, the
// session's refusals, the notices' failures and those of the stores beside it. Qt-free constants.
namespace account::texts {

/// A transport failure's text, by core::NetworkFailure.
inline constexpr std::array<std::string_view, 5> kTransportFailures {
    "无法解析账号服务地址（DNS）", // HOST
    "账号服务连接超时，请重试（TIMEOUT）", // TIMEOUT
    "账号服务安全连接失败，请检查系统时间（TLS）", // SSL
    "账号服务连接中断（REQUEST-IO）", // IO
    "账号服务响应异常，请重试（RESPONSE）", // OTHER
};
/// A refused request's text when the reply names no detail of its own.
inline constexpr std::string_view kTooFrequent = "操作频繁，请稍后再试";
inline constexpr std::string_view kServiceUnavailable = "账号服务暂不可用";

/// Why a request of an earlier session ends: someone else is signed in now.
inline constexpr std::string_view kAccountSwitched = "账号已切换";
inline constexpr std::string_view kSignInAgain = "请重新登录";

inline constexpr std::string_view kNoticesTimedOut = "公告服务连接超时，可稍后重试";
inline constexpr std::string_view kNoticesUnavailable = "公告暂不可用，可稍后重试";
inline constexpr std::string_view kForceNoticeTimedOut = "公告全文连接超时，可重试";
inline constexpr std::string_view kForceNoticeUnavailable = "公告全文暂不可用，可重试";

/// The capability store's message when the switches could not be refreshed and the reply said no
/// more.
inline constexpr std::string_view kAccessRefreshFailed = "暂时无法刷新功能权限，保留已有设置";
/// A preference commit that would grow the file past what its reader accepts.
inline constexpr std::string_view kPreferenceFileFull = "设置文件已满，更改未能保存";
/// A signed-out account's inbox that could not be erased from this device.
inline constexpr std::string_view kInboxNotErased = "消息缓存暂未清理，请重试";
/// A password with a lone surrogate, which the service could not read back.
inline constexpr std::string_view kInvalidPassword = "密码包含无效字符";
/// An e-mail grant used after its time ran out.
inline constexpr std::string_view kEmailGrantExpired = "邮箱验证已过期，请重新获取验证码";

} // namespace account::texts
