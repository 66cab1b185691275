#include "ui/export/desktop/ExportFolders.h"

#include "core/AppDirectories.h"
#include "core/Failure.h"

#include <QStandardPaths>

#include <system_error>

namespace ui {

namespace fs = std::filesystem;

ExportFolders ExportFolders::standard()
{
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty()) {
        pictures = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    }
    const fs::path caches = core::systemDirectory(core::kCachesDirectory);
    return ExportFolders { fs::path(pictures.toStdString()) / "Scorvane", caches / "shared", caches / "tmp" };
}

void makePrivateFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    if (error) {
        throw core::IoError("Cannot create " + folder.string() + ": " + error.message(), false);
    }
}

} // namespace ui
