#include "app/PlatformUiFeed.h"

#include "app/DesktopAppearance.h"
#include "ui/design/PlatformUi.h"

#include <QImageReader>

#include <filesystem>

namespace app {

void followDesktop(DesktopAppearance& appearance, design::PlatformUi& platform)
{
    platform.setSystemDark(appearance.dark());
    platform.setReduceMotion(appearance.reducedMotion());
    QObject::connect(&appearance, &DesktopAppearance::darkChanged, &platform,
        [&appearance, &platform] { platform.setSystemDark(appearance.dark()); });
    QObject::connect(&appearance, &DesktopAppearance::reducedMotionChanged, &platform,
        [&appearance, &platform] { platform.setReduceMotion(appearance.reducedMotion()); });
}

QUrl appIconSource(const std::string& resourceDirectory)
{
    const std::filesystem::path icon = std::filesystem::path(resourceDirectory) / "drawable" / "export_app_icon.png";
    const QString path = QString::fromStdString(icon.string());
    QImageReader reader(path);
    if (!reader.canRead() || !reader.size().isValid()) {
        return {};
    }
    return QUrl::fromLocalFile(path);
}

} // namespace app
