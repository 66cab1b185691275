#include "djmax/ui/share/CardBackground.h"

#include "core/AtomicDataFile.h"
#include "core/BitmapDecoder.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainCall.h"
#include "core/async/MainDispatcher.h"
#include "djmax/ui/share/DjmaxCardArt.h"

#include <QPointer>

namespace djmax::ui {

namespace {

constexpr std::int32_t kLargestSide = 2880;
constexpr std::int32_t kSideLimit = 8192;

} // namespace

CardBackground::CardBackground(CardBackgroundFiles files, std::string key, OpenPicker openPicker, QObject* parent)
    : QObject(parent)
    , files_(std::move(files))
    , key_(std::move(key))
    , openPicker_(std::move(openPicker))
    , scope_([](std::exception_ptr) {})
{
    const QPointer<CardBackground> self(this);
    scope_.launch(core::Dispatchers::io(), [self, files = files_, key = key_] {
        std::optional<std::filesystem::path> selected = files.selected(key);
        core::Dispatchers::main().post([self, selected = std::move(selected)] {
            if (self) {
                self->file_ = selected;
                self->loaded_ = true;
                Q_EMIT self->changed();
            }
        });
    });
}

CardBackground::~CardBackground()
{
    scope_.cancel();
}

std::string CardBackground::keyOf(std::string_view owner, std::string_view gameId, std::string_view playerId)
{
    return std::string(owner) + ":" + std::string(gameId) + ":" + std::string(playerId);
}

std::optional<std::string> CardBackground::fileName() const
{
    if (!file_) {
        return std::nullopt;
    }
    return file_->filename().string();
}

void CardBackground::setActive(bool active)
{
    active_ = active;
}

void CardBackground::pick()
{
    if (!stillCurrent() || !loaded_ || busy_ || picking_ || !openPicker_) {
        return;
    }
    picking_ = true;
    openPicker_([self = QPointer<CardBackground>(this)](std::optional<core::Bytes> png, std::optional<std::string> message) {
        if (self) {
            self->onPicked(std::move(png), std::move(message));
        }
    });
}

void CardBackground::onPicked(std::optional<core::Bytes> png, std::optional<std::string> message)
{
    const bool wasPicking = picking_;
    picking_ = false;
    if (!wasPicking || !stillCurrent() || busy_) {
        return;
    }
    if (message) {
        setMessage(std::move(message));
    } else if (png) {
        runImport(std::move(*png));
    }
}

void CardBackground::runImport(core::Bytes png)
{
    busy_ = true;
    message_.reset();
    Q_EMIT changed();
    const QPointer<CardBackground> self(this);
    scope_.launch(core::Dispatchers::io(), [self, files = files_, key = key_, png = std::move(png), previous = file_] {
        std::optional<std::filesystem::path> imported;
        std::optional<std::string> failure;
        try {
            imported = files.import(key, png, previous, [self] {
                return core::callOnMain([self] { return self && self->stillCurrent(); });
            });
        } catch (const core::Cancelled&) {
            core::Dispatchers::main().post([self] {
                if (self) {
                    self->busy_ = false;
                    Q_EMIT self->changed();
                }
            });
            throw;
        } catch (const std::bad_alloc&) {
            failure = "图片过大，可换一张较小的图片";
        } catch (const std::exception&) {
            failure = "背景导入失败，原背景已保留";
        }
        core::Dispatchers::main().post([self, imported, failure] {
            if (!self) {
                return;
            }
            if (imported) {
                self->file_ = imported;
            }
            self->busy_ = false;
            self->message_ = failure ? failure : self->message_;
            Q_EMIT self->changed();
        });
    });
}

void CardBackground::restoreDefault()
{
    if (!stillCurrent() || busy_) {
        return;
    }
    busy_ = true;
    Q_EMIT changed();
    const QPointer<CardBackground> self(this);
    scope_.launch(core::Dispatchers::io(), [self, files = files_, key = key_, current = file_] {
        bool removed = false;
        try {
            core::nonCancellable([&] {
                if (!core::callOnMain([self] { return self && self->stillCurrent(); })) {
                    throw core::InvalidState();
                }
                files.remove(key, current);
            });
            removed = true;
        } catch (const std::exception&) {
            removed = false;
        }
        core::Dispatchers::main().post([self, removed] {
            if (!self) {
                return;
            }
            if (removed) {
                self->file_.reset();
            } else {
                self->message_ = "暂时无法恢复默认背景";
            }
            self->busy_ = false;
            Q_EMIT self->changed();
        });
    });
}

QImage CardBackground::decode(const std::filesystem::path& file)
{
    const core::Bytes bytes = core::AtomicDataFile(file.string()).read();
    return bitmapImage(core::decodeBitmap(bytes, kLargestSide, kSideLimit));
}

void CardBackground::setMessage(std::optional<std::string> message)
{
    message_ = std::move(message);
    Q_EMIT changed();
}

} // namespace djmax::ui
