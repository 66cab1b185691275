#pragma once

#include "ui/platform/ExternalLinks.h"

namespace djmax::ui {
class TransientMessages;
}

namespace ui {

/// ExternalLinks on the desktop: addresses go out through openUrl. App-scheme video links are
/// not among the links the desktop is given, so a video search always opens the site's web
/// search page. Keeps nothing but the message channel.
class DesktopLinks final : public ExternalLinks {
public:
    explicit DesktopLinks(djmax::ui::TransientMessages& messages);

    void open(const std::string& url, std::function<void()> onFailure) override;
    void openBrowser(const std::string& url, std::function<void()> onFailure) override;
    void searchVideo(std::int32_t platform, const std::string& label, std::string_view songName, std::int32_t buttons,
        std::string_view difficulty, std::function<void(const std::string&)> onMessage) override;
    void showMessage(const std::string& message) override;

private:
    djmax::ui::TransientMessages& messages_;
};

} // namespace ui
