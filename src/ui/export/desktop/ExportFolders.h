#pragma once

#include <filesystem>

namespace ui {

/// Where exports go on the desktop.
struct ExportFolders {
    /// Saved images: the app's folder in the user's Pictures folder.
    std::filesystem::path pictures;
    /// Shared images, kept for the file manager and the clipboard: a folder in the caches directory.
    std::filesystem::path shared;
    /// Working copies of one request: a private (0700) folder in the caches directory.
    std::filesystem::path temporary;

    /// The app's folders: "<Pictures>/Scorvane", "<caches>/shared" and "<caches>/tmp".
    [[nodiscard]] static ExportFolders standard();
};

/// Creates `folder` with its parents and gives it mode 0700; throws core::IoError when that fails.
void makePrivateFolder(const std::filesystem::path& folder);

} // namespace ui
