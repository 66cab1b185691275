#include "ui/cards/page/CardBackground.h"

#include "core/AtomicDataFile.h"
#include "core/BitmapDecoder.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainCall.h"
#include "core/async/MainDispatcher.h"
#include "ui/cards/CardBitmap.h"
#include "ui/cards/page/CardsTexts.h"
#include "ui/room/ScreenWork.h"

#include <QPointer>

#include <filesystem>

namespace cards {

namespace {

constexpr std::int32_t kLargestSide = 2880;
constexpr std::int32_t kSideLimit = 8192;

} // namespace

namespace {

// The app's own refusals and the disk's failures read as the part's text; anything else is a fault
// of the app's and is reported too.
::ui::room::FailureTexts oneText(const QString& shown)
{
    const std::string text = shown.toStdString();
    ::ui::room::FailureTexts texts;
    texts.general = text;
    texts.known = [text](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const core::Failure*>(&failure) != nullptr
            || dynamic_cast<const std::filesystem::filesystem_error*>(&failure) != nullptr) {
            return text;
        }
        return std::nullopt;
    };
    return texts;
}

::ui::room::FailureTexts importFailures()
{
    ::ui::room::FailureTexts texts = oneText(CardsTexts::importFailed());
    texts.known = [known = texts.known](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
            return CardsTexts::imageTooLarge().toStdString();
        }
        return known(failure);
    };
    return texts;
}

} // namespace

CardBackground::CardBackground(CardBackgroundFiles files, std::string key, OpenPicker openPicker, core::Scope& scope,
    core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , files_(std::move(files))
    , key_(std::move(key))
    , openPicker_(std::move(openPicker))
    , read_(new ::ui::room::ScreenWork(scope, oneText(CardsTexts::backgroundUnreadable()), report, this))
    , import_(new ::ui::room::ScreenWork(scope, importFailures(), report, this))
    , restore_(new ::ui::room::ScreenWork(scope, oneText(CardsTexts::restoreFailed()), report, this))
{
    for (::ui::room::ScreenWork* work : { read_, import_, restore_ }) {
        connect(work, &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
            // A failed read leaves the default background, which can still be replaced.
            loaded_ = true;
            setMessage(text.toStdString());
        });
        connect(work, &::ui::room::ScreenWork::busyChanged, this, &CardBackground::changed);
    }
    read_->start([files = files_, key = key_] { return files.selected(key); },
        [this](std::optional<std::filesystem::path> selected) {
            file_ = std::move(selected);
            loaded_ = true;
            Q_EMIT changed();
        });
}

// The works go with the background, cancelling what still runs.
CardBackground::~CardBackground() = default;

bool CardBackground::busy() const
{
    return import_->busy() || restore_->busy();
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
    if (!stillCurrent() || !loaded_ || busy() || picking_ || !openPicker_) {
        return;
    }
    picking_ = true;
    openPicker_(
        [self = QPointer<CardBackground>(this)](std::optional<core::Bytes> png, std::optional<std::string> message) {
            if (self) {
                self->onPicked(std::move(png), std::move(message));
            }
        });
}

void CardBackground::onPicked(std::optional<core::Bytes> png, std::optional<std::string> message)
{
    const bool wasPicking = picking_;
    picking_ = false;
    if (!wasPicking || !stillCurrent() || busy()) {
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
    message_.reset();
    const QPointer<CardBackground> self(this);
    import_->start(
        [self, files = files_, key = key_, png = std::move(png), previous = file_] {
            return files.import(key, png, previous,
                [self] { return core::callOnMain([self] { return self && self->stillCurrent(); }); });
        },
        [this](std::optional<std::filesystem::path> imported) {
            if (imported) {
                file_ = std::move(imported);
            }
            Q_EMIT changed();
        });
}

void CardBackground::restoreDefault()
{
    if (!stillCurrent() || busy()) {
        return;
    }
    const QPointer<CardBackground> self(this);
    restore_->start(
        [self, files = files_, key = key_, current = file_] {
            core::nonCancellable([&] {
                // A page that went meanwhile takes nothing away.
                if (!core::callOnMain([self] { return self && self->stillCurrent(); })) {
                    throw core::Cancelled();
                }
                files.remove(key, current);
            });
        },
        [this] {
            file_.reset();
            Q_EMIT changed();
        });
}

QImage CardBackground::decode(const std::filesystem::path& file)
{
    const core::Bytes bytes = core::AtomicDataFile(file.string()).read();
    return cards::bitmapImage(core::decodeBitmap(bytes, kLargestSide, kSideLimit));
}

void CardBackground::setMessage(std::optional<std::string> message)
{
    message_ = std::move(message);
    Q_EMIT changed();
}

} // namespace cards
