#include "app/HeadlessNotice.h"

namespace app {

QString headlessNotice(const QString& platformName, bool selfTest)
{
    const bool headless = platformName == QStringLiteral("offscreen") || platformName == QStringLiteral("minimal");
    if (!headless || selfTest) {
        return {};
    }
    return QStringLiteral("Scorvane is running without a window (Qt platform \"%1\"), so nothing will appear on "
                          "screen. Press Ctrl+C to stop it.")
        .arg(platformName);
}

} // namespace app
