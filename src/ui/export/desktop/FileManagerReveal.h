#pragma once

#include <QDBusConnection>
#include <QUrl>

#include <filesystem>
#include <functional>

namespace ui {

/// Shows a file in the desktop's file manager: selected in its folder through the FileManager1
/// interface on `bus`, or, where no file manager answers there, by opening its folder with
/// `openFolder`. Blocks a worker thread for at most a few seconds.
class FileManagerReveal {
public:
    using OpenFolder = std::function<bool(const QUrl& folder)>;

    FileManagerReveal(QDBusConnection bus, OpenFolder openFolder);

    /// The session bus and the desktop's opener, xdg-open.
    [[nodiscard]] static FileManagerReveal standard();

    /// Opens a folder with `program` (the desktop's opener), started on Main: true once it has
    /// ended well, or still runs after a few seconds (an opener may wait on what it started);
    /// false when it cannot start or fails, as xdg-open does with no method to open a folder.
    /// Blocks the calling worker.
    [[nodiscard]] static OpenFolder openerProgram(const QString& program);

    /// True when the file manager or the folder opener showed the file.
    bool operator()(const std::filesystem::path& file) const;

private:
    QDBusConnection bus_;
    OpenFolder openFolder_;
};

} // namespace ui
