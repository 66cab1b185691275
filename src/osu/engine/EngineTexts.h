#pragma once

#include <string>
#include <string_view>

// The analysis tool's user-facing texts: its failures, its refusals of an input and the named
// rate. Qt-free constants and the texts built from a message.
namespace osu::engine {

inline constexpr std::string_view kEmptyBeatmap = "谱面内容为空";
inline constexpr std::string_view kNotMania = "不是 osu!mania 谱面";
inline constexpr std::string_view kAnalysisTimedOut = "分析超时，请重试";
inline constexpr std::string_view kEngineRestartedText = "分析引擎已重启，请重试";
inline constexpr std::string_view kAnalysisFailed = "分析失败";
inline constexpr std::string_view kEngineStartFailed = "分析引擎启动失败，请稍后重试";
inline constexpr std::string_view kInputMissing = "请输入谱面 bid 或谱面链接";
inline constexpr std::string_view kInputUnknown = "无法识别 · 请输入数字 bid 或 osu! 谱面链接";
inline constexpr std::string_view kSetLink = "这是谱面集链接 · 请在网页中选中具体难度后再复制链接，或导入 .osz";
inline constexpr std::string_view kNoBeatmapInFile = "文件中没有 .osu 谱面";
inline constexpr std::string_view kNoManiaInFile = "该文件没有 osu!mania 难度";
/// The rate 1.0's name among the named rates.
inline constexpr std::string_view kNormalRate = "原速";

/// "分析失败：" and the failure's own message.
[[nodiscard]] std::string analysisFailedWith(std::string_view message);

} // namespace osu::engine
