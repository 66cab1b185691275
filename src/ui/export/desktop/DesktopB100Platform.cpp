/*
 * Runs image exports on the desktop: a request from the actions becomes a Run, which works off the
 * main thread and ends in one message. The Run writes a working copy, asks on the main thread
 * whether the image is still current, and then either copies the file to the pictures folder or
 * puts it on the clipboard. The working copy is removed afterwards unless a share succeeded.
 * Services and options are shared and const, so a Run can still use them after the platform is
 * gone.
 */
#include "ui/export/desktop/DesktopB100Platform.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "core/SecureRandom.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/MainCall.h"
#include "core/async/SystemClock.h"
#include "ui/export/ExportSweep.h"
#include "ui/export/ImageAllocation.h"
#include "ui/export/desktop/DesktopExportTexts.h"
#include "ui/export/desktop/PictureFolder.h"
#include "ui/room/ScreenWork.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QUrl>

#include <exception>
#include <system_error>
#include <utility>

namespace ui {

namespace fs = std::filesystem;

namespace {

// Without the app's handler, a failure is still heard: a warning, never silence.
void warnOfFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& escaped) {
        qWarning("An export task failed: %s", escaped.what());
    } catch (...) {
        qWarning("An export task failed");
    }
}

constexpr int kMaxImageSide = 8192;

[[nodiscard]] QByteArray readWhole(const fs::path& file)
{
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly)) {
        // The flag marks a file that is missing, as against one that exists but cannot be read.
        throw core::IoError("Cannot read " + file.string(), !in.exists());
    }
    QByteArray bytes = in.readAll();
    // readAll() returns what it got even after an error, so a read that broke off shows only here.
    if (in.error() != QFileDevice::NoError) {
        throw core::IoError("Cannot read " + file.string(), false);
    }
    return bytes;
}

void copyFile(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) {
        throw core::IoError(
            "Cannot copy " + from.string() + ": " + error.message(), error == std::errc::no_such_file_or_directory);
    }
}

} // namespace

/// One save or share, from its working copy to its message.
struct DesktopB100Platform::Run {
    std::shared_ptr<const DesktopExportServices> services;
    std::shared_ptr<const B100PlatformOptions> options;
    // The installed actions set exactly one of bytes and path. The methods below test bytes first;
    // with neither set, isCurrent() is false and fill() throws.
    std::optional<QByteArray> bytes;
    std::optional<std::string> path;
    bool save = false;

    /// Main thread.
    [[nodiscard]] bool isCurrent() const
    {
        if (bytes) {
            return !options->isCurrentBytes || options->isCurrentBytes(*bytes);
        }
        if (path) {
            return !options->isCurrentFile || options->isCurrentFile(*path);
        }
        return false;
    }

    /// The message the run ends with; none when it was cancelled.
    [[nodiscard]] std::optional<std::string> operator()() const
    {
        // Stays empty until the target folder is made, which tells removeUnlessKept() that there
        // is nothing to remove.
        fs::path file;
        bool keep = false;
        std::optional<std::string> message;
        try {
            const std::string name = "qz-" + options->fileTag + "-" + core::randomUuid() + ".png";
            if (save) {
                makePrivateFolder(services->folders.temporary);
                file = services->folders.temporary / name;
            } else {
                makePrivateFolder(services->folders.shared);
                file = services->folders.shared / name;
            }
            fill(file);
            core::ensureActive();
            if (!core::callOnMain([this] { return isCurrent(); })) {
                throw core::InvalidState();
            }
            if (save) {
                message = saveCopy(file);
            } else {
                message = share(file);
                // Set only after share() has returned, so a share that throws also loses its
                // working copy.
                keep = true;
            }
        } catch (const core::Cancelled&) {
            // Handled ahead of the general case: a cancellation must reach the work as itself and
            // not become a failure message.
            removeUnlessKept(file, false);
            throw;
        } catch (const std::exception&) {
            message = std::string(save ? export_texts::kSaveFailed : export_texts::kShareFailed);
        }
        removeUnlessKept(file, keep);
        return message;
    }

    void fill(const fs::path& file) const
    {
        if (bytes) {
            core::AtomicDataFile(file.string())
                .write(core::ByteView(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                    static_cast<std::size_t>(bytes->size())));
        } else if (path) {
            copyFile(*path, file);
        } else {
            throw core::InvalidState();
        }
    }

    [[nodiscard]] std::string saveCopy(const fs::path& file) const
    {
        const core::Clock& clock = services->clock != nullptr ? *services->clock : core::systemClock();
        const QString time
            = QDateTime::fromMSecsSinceEpoch(clock.wallMillis()).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        const std::string stem = "Scorvane-" + options->fileTag + "-" + time.toStdString();
        try {
            (void)copyIntoFolder(file, services->folders.pictures, stem);
        } catch (const core::IoError&) {
            // Caught here so that a failed write to the pictures folder gets its own message
            // instead of the general one in operator().
            return std::string(export_texts::kSaveWriteFailed);
        }
        return options->exportName + std::string(export_texts::kSavedTo) + services->folders.pictures.string();
    }

    [[nodiscard]] std::string share(const fs::path& file) const
    {
        // Read on the worker, so the main thread only has to set the clipboard.
        const QByteArray png = readWhole(file);
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
        // The check and the clipboard change share one main-thread call, so no other main-thread
        // work can change the image between them. QClipboard may be used only on that thread.
        const bool current = core::callOnMain([this, &png, &url] {
            if (!isCurrent()) {
                return false;
            }
            if (QClipboard* clipboard = QGuiApplication::clipboard()) {
                auto* mime = new QMimeData();
                mime->setData(QStringLiteral("image/png"), png);
                // Offered beside the PNG data for programs that take files; this address is why
                // the file must outlive the run.
                mime->setUrls({ url });
                // The clipboard takes ownership of mime.
                clipboard->setMimeData(mime);
            }
            return true;
        });
        if (!current) {
            throw core::InvalidState();
        }
        const bool revealed = services->reveal && services->reveal(file);
        // Comes after the clipboard was set, since an earlier share may be on it until then. The
        // name "qz-b100" matches "qz-b100-<UUID>.png", and a file written later than this one
        // stays.
        removeOtherExports(services->folders.shared, "qz-" + options->fileTag, file);
        return revealed ? std::string(export_texts::kSharedShown)
                        : std::string(export_texts::kSharedKept) + services->folders.shared.string();
    }

    /// Removes the working copy unless it is kept.
    static void removeUnlessKept(const fs::path& file, bool keep)
    {
        if (!keep && !file.empty()) {
            // A cancelled run comes through here too, and its cleanup must still finish. The
            // ".new" name is one that the folder sweep also counts as a leftover.
            core::nonCancellable([&file] {
                std::error_code ignored;
                fs::remove(file, ignored);
                fs::remove(fs::path(file.string() + ".new"), ignored);
            });
        }
    }
};

// services_ must be ready before scope_ and actions_, which both read it, and actions_ needs
// scope_ for its work.
DesktopB100Platform::DesktopB100Platform(DesktopExportServices services, B100PlatformOptions options)
    : services_(std::make_shared<const DesktopExportServices>(std::move(services)))
    , options_(std::make_shared<const B100PlatformOptions>(std::move(options)))
    // A run catches the failures it expects; what escapes it is a bug of the run.
    , scope_(services_->onFailure ? services_->onFailure : core::Scope::FailureHandler(&warnOfFailure))
    , actions_(std::make_unique<B100Actions>(
          scope_, services_->onFailure ? services_->onFailure : core::Scope::FailureHandler(&warnOfFailure)))
{
    actions_->install([this](const QByteArray& png) { start(png, std::nullopt, true); },
        [this](const QByteArray& png) { start(png, std::nullopt, false); },
        [this](const std::string& path) { start(std::nullopt, path, true); },
        [this](const std::string& path) { start(std::nullopt, path, false); });
}

DesktopB100Platform::~DesktopB100Platform()
{
    // The run still going is cancelled with its work and removes its copy on its worker.
    actions_.reset();
    scope_.cancel();
}

void DesktopB100Platform::start(std::optional<QByteArray> bytes, std::optional<std::string> path, bool save)
{
    // One run at a time: the request is dropped, and the message on show stays as it is.
    if (actions_->work()->busy()) {
        return;
    }
    Run run { services_, options_, std::move(bytes), std::move(path), save };
    // Asked before any file is written; the run asks again once its copy exists, and a share once
    // more as it hands over.
    if (!run.isCurrent()) {
        actions_->setMessage(std::string(export_texts::kChanged));
        return;
    }
    // Clears the last outcome, so that the same message is signalled again when this run ends like
    // the one before.
    actions_->setMessage(std::nullopt);
    B100Actions* actions = actions_.get();
    actions_->work()->start([run = std::move(run)] { return run(); },
        [actions](std::optional<std::string> message) {
            if (message) {
                actions->setMessage(std::move(message));
            }
        });
}

QImage DesktopB100Platform::image(const std::string& url, int px)
{
    if (!url.starts_with("https://") || px < 1 || px > kMaxImageSide || !services_->loadImage) {
        return {};
    }
    try {
        return services_->loadImage(url, QSize(px, px));
    } catch (const std::exception&) {
        return {};
    }
}

QImage DesktopB100Platform::cover(const std::string& url, int px)
{
    const QImage source = image(url, px);
    if (source.isNull()) {
        return {};
    }
    core::ensureActive();
    // A 300 × 200 picture gives side 200 and a square at x = 50, y = 0. With an odd margin the
    // extra pixel is cut from the right or bottom.
    const int side = std::min(source.width(), source.height());
    const QRect square((source.width() - side) / 2, (source.height() - side) / 2, side, side);
    QImage cropped = requireImage(source.copy(square));
    // Already px wide, so only the pixel format changes and no smoothing softens the picture.
    if (side == px) {
        return requireImage(cropped.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return requireImage(cropped.scaled(px, px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QByteArray DesktopB100Platform::png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (image.isNull() || !writer.write(image) || bytes.isEmpty()) {
        throw core::InvalidState(std::string(export_texts::kEncodeFailed));
    }
    return bytes;
}

std::int64_t DesktopB100Platform::memoryBudget(std::int64_t heldBytes) const
{
    // With no memory figure 0 goes in, the cap becomes 0 / 12 = 0, and the budget is 0.
    return b100MemoryBudget(services_->memoryBytes ? services_->memoryBytes() : 0, heldBytes);
}

std::unique_ptr<B100Platform> rememberB100Platform(const DesktopExportServices& services, B100PlatformOptions options)
{
    return std::make_unique<DesktopB100Platform>(services, std::move(options));
}

} // namespace ui
