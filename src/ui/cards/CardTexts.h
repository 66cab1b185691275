#pragma once

#include <string_view>

// The user-facing texts of the share cards: the themes' and shapes' names and a render's
// failures. Qt-free constants.
namespace cards::texts {

/// The colour themes, in CardTheme's order.
inline constexpr std::string_view kSilverTheme = "银白";
inline constexpr std::string_view kGoldTheme = "金色";
inline constexpr std::string_view kSakuraTheme = "樱花粉";
inline constexpr std::string_view kTechTheme = "深色科技";

/// The two shapes of a card.
inline constexpr std::string_view kPortraitLayout = "竖版 3:4";
inline constexpr std::string_view kLandscapeLayout = "横版 16:9";

/// How a failed render reads: past its time limit, out of memory, for another account, otherwise.
inline constexpr std::string_view kRenderTimedOut = "生成超时，请检查网络后重试";
inline constexpr std::string_view kRenderOutOfMemory = "可用内存不足，请使用较小图片重试";
inline constexpr std::string_view kRenderAccountChanged = "账号已变化，请重新打开分享卡片";
inline constexpr std::string_view kRenderFailed = "生成失败，请稍后重试";

} // namespace cards::texts
