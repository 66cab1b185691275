#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The user-facing texts of the beatmap preview: the sources' refusals and waits, the download's
// progress and outcome, the set store's, importer's, picker's and player's failures, and what the
// page is told about its target. Qt-free constants and the texts built from data.
namespace osu::preview::texts {

/// The source that tries the mirrors in turn.
inline constexpr std::string_view kAutoSource = "自动";

// A mirror's refusal, by its HTTP status.
inline constexpr std::string_view kSourceRefused = "来源拒绝访问";
inline constexpr std::string_view kSourceLacksSet = "来源没有这个谱包";
inline constexpr std::string_view kSourceLimited = "来源限流，请稍后重试";
inline constexpr std::string_view kSourceUnavailable = "来源服务暂不可用";
inline constexpr std::string_view kRequestFailed = "请求失败";
/// How long a limited mirror still waits: "约 3 秒后可重试" and the same in minutes and hours.
[[nodiscard]] std::string retryInSeconds(std::int64_t seconds);
[[nodiscard]] std::string retryInMinutes(std::int64_t minutes);
[[nodiscard]] std::string retryInHours(std::int64_t hours);

// The transport's failures on the way to a source, and the disk's.
inline constexpr std::string_view kSourceUnreachable = "无法连接下载来源，请检查网络";
inline constexpr std::string_view kSourceTimedOut = "连接下载来源超时，请重试";
inline constexpr std::string_view kLocalFileFailed = "本机文件读写失败，请检查磁盘空间后重试";

// The download's input, progress and outcome.
inline constexpr std::string_view kEnterInput = "请输入谱面链接、谱包链接或数字 bid";
inline constexpr std::string_view kFetchingSet = "正在获取谱包信息…";
/// Where a set came from when no mirror was asked.
inline constexpr std::string_view kLocalCache = "本机缓存";
inline constexpr std::string_view kDownloadFailed = "下载失败";
inline constexpr std::string_view kNoSource = "没有可用来源，请使用官网下载或本地导入";
inline constexpr std::string_view kSetDownloadFailed = "谱包下载失败，可导入本地 .osz";
inline constexpr std::string_view kCacheCleared = "已清除预览缓存和导入的皮肤副本";
inline constexpr std::string_view kClearFailed = "清除失败，请重试";
/// "Sayobot · 1/2 · 正在连接…".
[[nodiscard]] std::string connectingTo(std::string_view mirror, std::int64_t place, std::int64_t count);
/// The progress without a known total: "已下载 12 KB".
[[nodiscard]] std::string downloadedSoFar(std::int64_t kilobytes);
/// A mirror's line of a failed download: still limited, timed out, or its failure's text and,
/// when it named one, the wait before the next try.
[[nodiscard]] std::string mirrorStillLimited(std::string_view mirror, std::string_view wait);
[[nodiscard]] std::string mirrorTimedOut(std::string_view mirror);
[[nodiscard]] std::string mirrorFailed(std::string_view mirror, std::string_view failure, std::string_view wait);
/// "已使用Sayobot，谱包可在本机预览".
[[nodiscard]] std::string sourceUsed(std::string_view source);

// The set store's failures.
inline constexpr std::string_view kChooseActualSource = "请选择实际下载来源";
inline constexpr std::string_view kErrorPage = "来源返回了错误页面，未取得谱包";
inline constexpr std::string_view kSetTooLarge = "谱包过大";
inline constexpr std::string_view kDownloadDamaged = "下载文件损坏或没有有效谱面";
inline constexpr std::string_view kDownloadIncomplete = "谱包下载不完整，请重试";
inline constexpr std::string_view kBeatmapInfoUnreadable = "无法读取谱面信息，可直接填写谱包链接";
inline constexpr std::string_view kNotValidBeatmap = "不是有效谱面";
inline constexpr std::string_view kNoPublicSet = "该谱面没有公开谱包 ID，请导入本地 .osz";
/// A downloaded set's display name: "谱包 123.osz".
[[nodiscard]] std::string setDocumentName(std::int64_t setId);

// The set's music and files.
inline constexpr std::string_view kMusicUnreadable = "音乐文件无法读取";
inline constexpr std::string_view kSetMissing = "缺少谱包";
inline constexpr std::string_view kSetUnreadable = "无法读取谱包";
inline constexpr std::string_view kSetDamaged = "谱包损坏";
inline constexpr std::string_view kBeatmapNotInSet = "谱面不在当前谱包";

// The picker and the importer.
inline constexpr std::string_view kChooseSkin = "选择皮肤";
inline constexpr std::string_view kSkinFiles = "osu! 皮肤";
inline constexpr std::string_view kChooseBeatmap = "选择谱面";
inline constexpr std::string_view kBeatmapFiles = "osu! 谱面";
inline constexpr std::string_view kPickerUnavailable = "无法打开文件选择器";
inline constexpr std::string_view kImportFailed = "导入失败";
inline constexpr std::string_view kCopyFailed = "无法复制所选文件";
inline constexpr std::string_view kUnsupportedFormat = "文件格式不受支持";
/// The name of a picked file that has none.
inline constexpr std::string_view kPickedFile = "所选文件";

// The player's failures.
inline constexpr std::string_view kMusicFormatUnsupported = "系统不支持此音乐格式";
inline constexpr std::string_view kMusicReadFailed = "系统无法读取此音乐，请换用完整谱包或重新导入";
inline constexpr std::string_view kBeatmapFileInvalid = "所选谱面文件无效，请重新导入";
inline constexpr std::string_view kSeekUnfinished = "音乐定位未完成，请重试";
inline constexpr std::string_view kDecodeFailed = "系统无法解码此音乐，请换用其他谱包";

// What the page and the controller say.
inline constexpr std::string_view kPreviewFailed = "预览失败，请重新导入";
inline constexpr std::string_view kSkinLoadFailed = "皮肤加载失败";
inline constexpr std::string_view kSkinRestored = "新皮肤未能加载，已恢复原皮肤";
inline constexpr std::string_view kNoTargetDifficulty = "此谱包没有目标难度，请确认文件后手动选择难度";
inline constexpr std::string_view kPageStopped = "预览进程已停止，请重新导入";
inline constexpr std::string_view kTargetChosen = "已选择目标难度，可直接预览";
inline constexpr std::string_view kDownloadToPreview = "点击下载谱包或导入本地文件，即可预览此难度";
inline constexpr std::string_view kRateNotReady = "谱面尚未就绪，请稍后重试";
inline constexpr std::string_view kRateUnfinished = "调速请求未能完成，请重新选择倍速；仍无响应时重新导入谱包";

} // namespace osu::preview::texts
