/*
 * Turns a file the user picks into normalised PNG bytes, or into a message saying why there are
 * none. Opening starts on the main thread, reading and normalising run on a compute worker, and
 * the result is posted back to the main thread for the callback. Each hop carries a guarded
 * pointer, since the picker can be destroyed while the chooser or the worker is busy.
 */
#include "ui/platform/PhotoPicker.h"

#include "ui/platform/PlatformTexts.h"

#include "core/Failure.h"
#include "core/ImageNormalizer.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/PlatformUi.h"
#include "ui/platform/DesktopFileChooser.h"
#include "ui/platform/TopViewController.h"

#include <QFile>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

namespace ui {

namespace {

// At most `limit` bytes, sized by the file so a small picture takes no more room than it needs.
core::Bytes readPicked(const QString& path, std::size_t limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw core::InvalidState(PlatformTexts::cannotReadPicture().toStdString());
    }
    // The size is clamped between 0 and `limit`: with a limit of 100, a 40-byte file gets 40 bytes
    // and a 5000-byte file gets 100. A reported size of 0 gives an empty result without a read.
    core::Bytes bytes(std::min(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)), limit));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const qint64 read
            = file.read(reinterpret_cast<char*>(bytes.data() + filled), static_cast<qint64>(bytes.size() - filled));
        if (read < 0) {
            throw core::InvalidState(PlatformTexts::cannotReadPicture().toStdString());
        }
        // The file ended before its reported size, for instance because it was shortened
        // meanwhile; the resize below drops the unfilled tail.
        if (read == 0) {
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

PhotoPicker::PhotoPicker(DesktopFileChooser& chooser, std::int32_t maxPixelSize, OnPicked onPicked, QObject* parent)
    : QObject(parent)
    , chooser_(chooser)
    , maxPixelSize_(maxPixelSize)
    , onPicked_(std::move(onPicked))
    // The task catches the failures it expects, and a cancellation is no failure: what still
    // escapes is unexpected and goes to the app's handler.
    , scope_(design::PlatformUi::scopeFor(*this))
{
}

PhotoPicker::~PhotoPicker()
{
    scope_.cancel();
}

std::size_t PhotoPicker::readLimit()
{
    return core::kMaxNormalizedImageBytes + 1;
}

void PhotoPicker::setOnPicked(OnPicked onPicked)
{
    onPicked_ = std::move(onPicked);
}

void PhotoPicker::setMaxPixelSize(std::int32_t maxPixelSize)
{
    maxPixelSize_ = maxPixelSize;
}

void PhotoPicker::open()
{
    QWindow* window = topViewController();
    // Here the callback runs before open() returns, so the caller's state must be ready by then.
    if (window == nullptr) {
        deliver(std::nullopt, PlatformTexts::noPickerWindow().toStdString());
        return;
    }
    const QPointer<PhotoPicker> self(this);
    chooser_.chooseImage(window, [self](DesktopFileChooser::Outcome outcome, const QString& path) {
        if (self == nullptr) {
            return;
        }
        switch (outcome) {
        case DesktopFileChooser::Outcome::Chosen:
            self->normalize(path);
            break;
        case DesktopFileChooser::Outcome::Closed:
            self->deliver(std::nullopt, std::nullopt);
            break;
        case DesktopFileChooser::Outcome::Unavailable:
            self->deliver(std::nullopt, PlatformTexts::noPickerWindow().toStdString());
            break;
        }
    });
}

void PhotoPicker::normalize(const QString& path)
{
    const QPointer<PhotoPicker> self(this);
    // Copied on the main thread, so the worker never touches a member that setMaxPixelSize may be
    // changing. A size set while the chooser is open still counts; one set after this copy waits
    // for the next pick.
    const std::int32_t maxPixelSize = maxPixelSize_;
    scope_.launch(core::Dispatchers::compute(), [self, path, maxPixelSize] {
        std::optional<core::Bytes> png;
        try {
            png = core::normalizeImage(readPicked(path, readLimit()), maxPixelSize);
        } catch (const core::Failure&) {
            // The exception's own text is dropped; an empty result selects the general message
            // below.
            png.reset();
        } catch (const std::bad_alloc&) {
            // A picture too large for the memory at hand counts as unreadable instead of reaching
            // the scope's failure handler.
            png.reset();
        }
        // Stands outside the try block, so what it throws is not turned into an unreadable-picture
        // message.
        core::ensureActive();
        core::Dispatchers::main().post([self, png = std::move(png)]() mutable {
            // Tested only here, on the main thread, because the picker may go away between the
            // post and this call.
            if (self == nullptr) {
                return;
            }
            if (png) {
                self->deliver(std::move(png), std::nullopt);
            } else {
                self->deliver(std::nullopt, PlatformTexts::pictureUnreadable().toStdString());
            }
        });
    });
}

void PhotoPicker::deliver(std::optional<core::Bytes> png, std::optional<std::string> message)
{
    if (onPicked_) {
        onPicked_(std::move(png), std::move(message));
    }
}

} // namespace ui
