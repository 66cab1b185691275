#pragma once

#include "core/async/Scope.h"
#include "ui/export/B100Actions.h"
#include "ui/export/B100Platform.h"
#include "ui/export/desktop/ExportFolders.h"

#include <QSize>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace core {
class Clock;
}

namespace ui {

/// What the desktop export platform works with; the app fills it once for every platform it makes.
struct DesktopExportServices {
    /// Loads the picture at an address, scaled down to fit a size: blocks its worker, throws when it
    /// cannot, and ends with the running task's cancellation (the app's image loader).
    std::function<QImage(const std::string& url, QSize size)> loadImage;
    /// The memory this process can count on, in bytes (SystemMemory::usableBytes).
    std::function<std::uint64_t()> memoryBytes;
    ExportFolders folders;
    /// Shows a kept file in the file manager; true when something took the request. Worker thread.
    std::function<bool(const std::filesystem::path& file)> reveal;
    /// Dates the names of saved files; the system clock when null.
    core::Clock* clock = nullptr;
    /// Where a failure that escapes a save or share goes: the app's handler. Unset, each is printed
    /// as a warning.
    core::Scope::FailureHandler onFailure;
};

/// The export platform on the desktop. Saving copies the PNG into the app's folder in Pictures under a
/// new name; sharing keeps the PNG in the caches directory, shows it in the file manager and puts it on
/// the clipboard as an image. Exports start on Main, one at a time; their file work runs on the I/O
/// dispatcher. Destroying the platform cancels a running export, whose working copy is then removed.
class DesktopB100Platform final : public B100Platform {
public:
    DesktopB100Platform(DesktopExportServices services, B100PlatformOptions options);
    ~DesktopB100Platform() override;
    DesktopB100Platform(const DesktopB100Platform&) = delete;
    DesktopB100Platform& operator=(const DesktopB100Platform&) = delete;

    [[nodiscard]] B100Actions& actions() override { return *actions_; }
    [[nodiscard]] QImage cover(const std::string& url, int px) override;
    [[nodiscard]] QImage image(const std::string& url, int px) override;
    [[nodiscard]] QByteArray png(const QImage& image) override;
    [[nodiscard]] std::int64_t memoryBudget(std::int64_t heldBytes) const override;

private:
    struct Run;

    void start(std::optional<QByteArray> bytes, std::optional<std::string> path, bool save);

    std::shared_ptr<const DesktopExportServices> services_;
    std::shared_ptr<const B100PlatformOptions> options_;
    // Before the actions, whose work runs in a child of it.
    core::Scope scope_;
    std::unique_ptr<B100Actions> actions_;
};

/// The platform for one export screen: `options` name the image and the checks of what is current.
[[nodiscard]] std::unique_ptr<B100Platform> rememberB100Platform(
    const DesktopExportServices& services, B100PlatformOptions options);

} // namespace ui
