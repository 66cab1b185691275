#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ui {

/// How screens leave the app: open an address in the desktop's browser or mail program, search a
/// chart's play video, or post a short message. Every operation runs on the main thread and
/// returns at once; outcomes come back only through the callbacks.
class ExternalLinks {
public:
    virtual ~ExternalLinks() = default;

    /// Opens `url` outside the app; `onFailure` runs when it cannot be opened. Used by the About
    /// page's source links.
    virtual void open(const std::string& url, std::function<void()> onFailure) = 0;

    /// Opens `url` in the browser, the same way as open.
    virtual void openBrowser(const std::string& url, std::function<void()> onFailure) = 0;

    /// Searches the play video of a chart (`songName`, key mode `buttons`, `difficulty`) on site
    /// `platform` (0 YouTube, 1 bilibili; any other throws InvalidState "未知视频平台" before
    /// anything opens), in the site's app when the desktop may open it, else on its web search
    /// page. A refusal reaches `onMessage` as "无法打开 " and `label`; nothing else is tried.
    virtual void searchVideo(std::int32_t platform, const std::string& label, std::string_view songName,
        std::int32_t buttons, std::string_view difficulty, std::function<void(const std::string&)> onMessage)
        = 0;

    /// Posts `message` to the app's transient message bar, never waiting; dropped when the bar's
    /// queue is full or no bar is shown.
    virtual void showMessage(const std::string& message) = 0;
};

} // namespace ui
