#include "app/ExportSetup.h"

#include "app/ImageLoader.h"
#include "app/ImageLoaders.h"
#include "core/SystemMemory.h"
#include "ui/export/ExportSweep.h"
#include "ui/export/desktop/FileManagerReveal.h"

namespace app {

ui::DesktopExportServices exportServices(ImageLoaders& loaders)
{
    ui::DesktopExportServices services;
    services.loadImage = [&loaders](const std::string& url, QSize size) { return loaders.get()->load(url, size); };
    services.memoryBytes = [] { return core::SystemMemory().usableBytes(); };
    services.folders = ui::ExportFolders::standard();
    services.reveal
        = [reveal = ui::FileManagerReveal::standard()](const std::filesystem::path& file) { return reveal(file); };
    return services;
}

void sweepExportFolders(const ui::ExportFolders& folders, const std::filesystem::path& b100Directory)
{
    ui::sweepExportFolder(folders.shared);
    ui::sweepExportFolder(b100Directory);
    ui::clearExportFolder(folders.temporary);
}

} // namespace app
