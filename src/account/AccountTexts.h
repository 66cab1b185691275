#pragma once

#include <array>
#include <string_view>

// The user-facing texts of the account service connection: its transport and reply failures, the
// session's refusals and the notices' failures. Qt-free constants.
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

} // namespace account::texts
