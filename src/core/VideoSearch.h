#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// The two places a play-video search may open: the site's app and its web search page.
struct VideoSearchUrls {
    std::string app;
    std::string web;

    friend bool operator==(const VideoSearchUrls&, const VideoSearchUrls&) = default;
};

/// The video sites, by their index.
inline constexpr std::int32_t kYouTubePlatform = 0;
inline constexpr std::int32_t kBilibiliPlatform = 1;

/// The search text for a chart's play video: the song's name, " DJMAX ", the key mode, "B " and
/// the difficulty ("Night Road DJMAX 4B SC").
[[nodiscard]] std::string videoSearchQuery(
    std::string_view songName, std::int32_t buttons, std::string_view difficulty);

/// `text` percent-encoded byte by byte: ASCII letters, digits and "_-!.~'()*" stay, every other
/// UTF-8 byte becomes "%" and two upper-case hex digits.
[[nodiscard]] std::string encodeSearchQuery(std::string_view text);

/// Both addresses of a search for `query` on site `platform` (0 YouTube, 1 bilibili; any other
/// throws InvalidState "未知视频平台"), the query encoded by encodeSearchQuery.
[[nodiscard]] VideoSearchUrls videoSearchUrls(std::int32_t platform, std::string_view query);

} // namespace core
