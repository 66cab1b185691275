#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The texts of the osu! beatmap data that reach the user: why a picked or downloaded beatmap is
/// refused, and the download's failures.
namespace osu::texts {

inline constexpr std::string_view kFileUnreadable = "无法读取所选文件";
inline constexpr std::string_view kNotOsz = "不是有效的 .osz 文件";
inline constexpr std::string_view kNotBeatmapFile = "不是有效的 .osu / .osz 文件";
inline constexpr std::string_view kBeatmapTooLarge = "谱面文件过大";
/// A ruleset number outside 0 to 3.
inline constexpr std::string_view kUnknownMode = "未知模式";

inline constexpr std::string_view kTooFrequent = "请求过于频繁，请稍后再试";
inline constexpr std::string_view kDownloadNotBeatmap = "下载内容不是有效的 .osu 谱面";
inline constexpr std::string_view kSecureConnectionFailed = "安全连接失败，请检查网络与系统时间";
inline constexpr std::string_view kNetworkError = "网络错误，请重试";

/// "找不到该谱面（bid 75）".
[[nodiscard]] std::string beatmapNotFound(std::int64_t id);
/// A refused download: "下载失败（HTTP 503），请稍后重试".
[[nodiscard]] std::string downloadFailed(std::int32_t status);
[[nodiscard]] std::string hostUnreachable(std::string_view host);
[[nodiscard]] std::string hostTimedOut(std::string_view host);
/// A beatmap of another ruleset, named as modeName() names it.
[[nodiscard]] std::string notMania(std::string_view modeName);

} // namespace osu::texts
