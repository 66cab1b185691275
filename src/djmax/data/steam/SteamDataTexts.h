#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The texts of the DJMAX Steam data that reach the user: the store's and the price feed's
/// failures, the regions, the CLEAR PASS countdown and its reminder.
namespace djmax::texts {

// A failed Steam request: in general, timed out, without a connection, refused for its rate.
inline constexpr std::string_view kSteamGeneric = "Steam 资料暂不可用，请稍后重试";
inline constexpr std::string_view kSteamTimedOut = "Steam 请求超时，请稍后重试";
inline constexpr std::string_view kSteamUnreachable = "暂时无法连接 Steam，请检查网络";
inline constexpr std::string_view kSteamTooManyRequests = "Steam 请求频繁，请稍后重试";
/// "Steam 暂不可用（<status>）" for another HTTP status.
[[nodiscard]] std::string steamStatusFailure(std::int64_t status);

// The prices: some not fetched, a cache not saved, the managed feed and its fallbacks.
inline constexpr std::string_view kPricesPartlyUnavailable = "部分价格暂不可用，请稍后重试";
inline constexpr std::string_view kPriceCacheNotSaved = "本地报价缓存暂无法保存，请稍后重试";
inline constexpr std::string_view kPriceServiceUnavailable = "价格服务暂不可用";
inline constexpr std::string_view kPriceSourcesUnavailable = "价格服务与备用源暂不可用";
inline constexpr std::string_view kPriceCacheNotReady = "价格缓存尚不可用";
inline constexpr std::string_view kPriceCacheIncompatible = "价格缓存字段不兼容";
/// A price history asked for again too soon, with nothing stored.
inline constexpr std::string_view kTryLater = "请稍后重试";

// The regions' labels.
inline constexpr std::string_view kRegionCn = "中国大陆 · CNY";
inline constexpr std::string_view kRegionHk = "香港 · HKD";
inline constexpr std::string_view kRegionTw = "台湾 · TWD";
inline constexpr std::string_view kRegionJp = "日本 · JPY";
inline constexpr std::string_view kRegionKr = "韩国 · KRW";
inline constexpr std::string_view kRegionUs = "美国 · USD";

/// The CLEAR PASS reminder's body.
inline constexpr std::string_view kViewClearPass = "查看 CLEAR PASS";
/// "<head> 今日结束" on the season's last day, "<head> 还有 <days> 天结束" before it.
[[nodiscard]] std::string passCountdown(const std::string& head, std::int32_t days);

} // namespace djmax::texts
