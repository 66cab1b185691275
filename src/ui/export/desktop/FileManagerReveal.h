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

    /// The session bus and the desktop's URL handler, called on Main.
    [[nodiscard]] static FileManagerReveal standard();

    /// True when the file manager or the folder opener took the request.
    bool operator()(const std::filesystem::path& file) const;

private:
    QDBusConnection bus_;
    OpenFolder openFolder_;
};

} // namespace ui
