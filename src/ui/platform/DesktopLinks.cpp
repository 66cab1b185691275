/*
 * Sends addresses out through openUrl and passes short messages to the transient message channel.
 * A video search builds an app address and a web address, then opens just one of them.
 */
#include "ui/platform/DesktopLinks.h"

#include "ui/platform/PlatformTexts.h"

#include "core/VideoSearch.h"
#include "ui/design/TransientMessages.h"
#include "ui/platform/OpenUrl.h"

#include <utility>

namespace ui {

DesktopLinks::DesktopLinks(design::TransientMessages& messages)
    : messages_(messages)
{
}

void DesktopLinks::open(const std::string& url, std::function<void()> onFailure)
{
    openUrl(url, onFailure);
}

void DesktopLinks::openBrowser(const std::string& url, std::function<void()> onFailure)
{
    openUrl(url, onFailure);
}

void DesktopLinks::searchVideo(std::int32_t platform, const std::string& label, std::string_view songName,
    std::int32_t buttons, std::string_view difficulty, std::function<void(const std::string&)> onMessage)
{
    const core::VideoSearchUrls urls
        = core::videoSearchUrls(platform, core::videoSearchQuery(songName, buttons, difficulty));
    // canOpenUrl only picks the address: if the app's address is picked and then fails, the web
    // page is not tried as well.
    const std::string& chosen = canOpenUrl(urls.app) ? urls.app : urls.web;
    // The callback holds its own label and onMessage, so it does not rely on the caller's
    // arguments.
    openUrl(chosen, [label, onMessage = std::move(onMessage)] { onMessage(PlatformTexts::cannotOpen(label)); });
}

void DesktopLinks::showMessage(const std::string& message)
{
    static_cast<void>(messages_.send(message));
}

} // namespace ui
