#include "ui/platform/OpenUrl.h"

#include "core/LinkRules.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace ui {

bool canOpenUrl(const std::string& url)
{
    return core::isOpenableLink(url);
}

void openUrl(const std::string& url, const std::function<void()>& onFailure)
{
    if (!canOpenUrl(url)) {
        onFailure();
        return;
    }
    // Strict parsing keeps Qt from repairing an address into one the rule never saw.
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!address.isValid() || !QDesktopServices::openUrl(address)) {
        onFailure();
    }
}

void openAppSettings(const std::function<void()>& onFailure)
{
    onFailure();
}

} // namespace ui
