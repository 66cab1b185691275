#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The user-facing texts of the core library's failures: HTTP exchanges, the secret store,
// pictures, the update check and video searches. Qt-free.
namespace core::texts {

/// Which of an HTTP client's time-outs ran out: the whole exchange, the connection, a silent one.
inline constexpr std::string_view kRequestTimedOut = "请求超时";
inline constexpr std::string_view kConnectTimedOut = "连接超时";
inline constexpr std::string_view kSocketSilent = "网络长时间无响应";
/// A body went past its cap.
inline constexpr std::string_view kResponseTooLarge = "响应过大";

/// The secret store's failures, never the backend's own details.
inline constexpr std::string_view kKeychainReadFailed = "无法读取安全存储";
inline constexpr std::string_view kKeychainSaveFailed = "无法保存安全存储";
inline constexpr std::string_view kKeychainClearFailed = "无法清除安全存储";

/// A picture that cannot be read, decoded, converted or held in memory.
inline constexpr std::string_view kImageFormatUnsupported = "图片格式暂不支持";
inline constexpr std::string_view kImageUnreadable = "无法读取图片";
inline constexpr std::string_view kImageOutOfMemory = "内存不足，无法处理图片";
inline constexpr std::string_view kImageUnconvertible = "无法转换图片";

/// The update check's failures: no place to go to, too many redirects, and those of a source
/// ("ZOZ", "GitHub") that begin with its name.
inline constexpr std::string_view kReleaseNoLocation = "更新来源未返回有效地址";
inline constexpr std::string_view kReleaseTooManyRedirects = "更新来源跳转次数过多";
/// "<source> 请求受限，请稍后重试".
[[nodiscard]] std::string releaseRateLimited(const std::string& source);
/// "<source> 暂无可用发布版本".
[[nodiscard]] std::string releaseMissing(const std::string& source);
/// "<source> 暂不可用（HTTP <status>）".
[[nodiscard]] std::string releaseUnavailable(const std::string& source, std::int32_t status);
/// "<source> 检查超时，请稍后重试".
[[nodiscard]] std::string updateCheckTimedOut(const std::string& source);
/// "<source> 检查失败，请检查网络后重试".
[[nodiscard]] std::string updateCheckFailed(const std::string& source);
/// The chosen source could not be stored.
inline constexpr std::string_view kUpdateSourceUnsaved = "更新渠道暂未保存，请重试";

/// A video search asked of a platform the app does not know.
inline constexpr std::string_view kUnknownVideoPlatform = "未知视频平台";

} // namespace core::texts
