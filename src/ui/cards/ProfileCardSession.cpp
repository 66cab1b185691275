#include "ui/cards/ProfileCardSession.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/FairMutex.h"
#include "core/async/OwnedOnMain.h"
#include "ui/cards/CardDataException.h"
#include "ui/cards/CardFonts.h"
#include "ui/cards/CardTextMeasurer.h"
#include "ui/cards/CardTexts.h"
#include "ui/export/B100Actions.h"
#include "ui/export/B100Platform.h"
#include "ui/room/ScreenWork.h"

#include <QPointer>
#include <QTimer>

namespace cards {

namespace {

constexpr std::int64_t kSettleMillis = 120;
constexpr std::int64_t kRenderLimitMillis = 75'000;
constexpr int kPreviewLingerMillis = 650;

} // namespace

/// What a running render shares with the session; it may outlive the session until the render ends.
struct ProfileCardSession::Core {
    explicit Core(CardFonts fonts)
        : measurer(std::move(fonts))
    {
    }
    std::unique_ptr<::ui::B100Platform> platform;
    CardTextMeasurer measurer;
    core::FairMutex mutex;
};

namespace {

/// A render that ran out of time; its own cancellation would read as the session's.
struct RenderTimedOut : std::exception { };

/// The player or account the card shows changed while it rendered.
struct AccountChanged : std::exception { };

::ui::room::FailureTexts renderTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = std::string(texts::kRenderFailed);
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const RenderTimedOut*>(&failure) != nullptr) {
            return std::string(texts::kRenderTimedOut);
        }
        if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
            return std::string(texts::kRenderOutOfMemory);
        }
        if (const auto* data = dynamic_cast<const CardDataException*>(&failure)) {
            return data->message();
        }
        if (dynamic_cast<const AccountChanged*>(&failure) != nullptr) {
            return std::string(texts::kRenderAccountChanged);
        }
        // Any other failure of a drawing is the card's own: the user retries it.
        return std::string(texts::kRenderFailed);
    };
    return texts;
}

} // namespace

ProfileCardSession::ProfileCardSession(const MakePlatform& makePlatform, std::string title, CardFonts fonts,
    core::Scope& tasks, core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    // The platform's actions live on Main; a render that ends last hands the core back there.
    , core_(core::ownedOnMain(std::make_unique<Core>(std::move(fonts))))
    , work_(new ::ui::room::ScreenWork(tasks, renderTexts(), std::move(report), this))
{
    ::ui::B100PlatformOptions options;
    options.fileTag = "card";
    options.exportName = std::move(title);
    // The platform may outlive the session with a render that still holds it.
    options.isCurrentBytes
        = [self = QPointer<ProfileCardSession>(this)](const QByteArray& png) { return self && self->canExport(png); };
    core_->platform = makePlatform(std::move(options));
    connect(core_->platform->actions().work(), &::ui::room::ScreenWork::busyChanged, this,
        &ProfileCardSession::resultChanged);
    // A failed render shows no picture; a stopped one keeps what was there.
    connect(work_, &::ui::room::ScreenWork::failed, this, [this] { setPreview(QImage()); });
    linger_.setSingleShot(true);
    linger_.setInterval(kPreviewLingerMillis);
    connect(&linger_, &QTimer::timeout, this, [this] {
        if (!request_.active) {
            setPreview(QImage());
        }
    });
}

// A render cannot stop in the middle of a drawing, which may take seconds at full size: waiting for it
// here would freeze the window at a sign-in or sign-out. It holds what it draws with and its outcome
// finds no session; the owner of the scope waits for it, before Qt's fonts go with the application.
ProfileCardSession::~ProfileCardSession()
{
    work_->cancel();
}

::ui::B100Platform& ProfileCardSession::platform() const
{
    return *core_->platform;
}

::ui::B100Actions& ProfileCardSession::actions() const
{
    return core_->platform->actions();
}

QObject* ProfileCardSession::actionsObject() const
{
    return &actions();
}

std::optional<CardRenderKey> ProfileCardSession::currentKey() const
{
    if (!hasRequest_ || !request_.input) {
        return std::nullopt;
    }
    return CardRenderKey { *request_.input, request_.layout, smaller_ };
}

void ProfileCardSession::update(Request request)
{
    const bool newOwner = !hasRequest_ || request.owner != request_.owner;
    request_ = std::move(request);
    hasRequest_ = true;
    if (newOwner) {
        resetForOwner();
    }
    reconsider();
}

void ProfileCardSession::resetForOwner()
{
    ++ownerNumber_;
    linger_.stop();
    work_->cancel();
    work_->clear();
    effect_.reset();
    renderedKey_.reset();
    setPng(std::nullopt);
    setPreview(QImage());
    pixelSize_ = QSize(0, 0);
    retry_ = 0;
    if (smaller_) {
        smaller_ = false;
        Q_EMIT smallerChanged();
    }
}

void ProfileCardSession::reconsider()
{
    const EffectKey effect { request_.active, ownerNumber_, currentKey(), retry_ };
    if (effect_ == effect) {
        return;
    }
    effect_ = effect;
    startRun();
}

void ProfileCardSession::startRun()
{
    linger_.stop();
    const std::optional<CardRenderKey> key = currentKey();
    if (request_.active && key && request_.accountCheck && request_.accountCheck()) {
        if (renderedKey_ == key && png_) {
            return;
        }
        renderedKey_.reset();
        setPng(std::nullopt);
        const std::int64_t held = preview_.isNull() ? 0 : std::int64_t(preview_.width()) * preview_.height() * 4;
        // Starting anew drops the render of what the card showed before, and its failure.
        work_->start(
            [core = core_, key = *key, held, draw = request_.draw] {
                core::delay(kSettleMillis);
                const QSize size = cardPixelSize(key.layout, key.smaller);
                try {
                    return core::withTimeout(kRenderLimitMillis, [&] {
                        const core::FairMutex::Guard lock(core->mutex);
                        return renderProfileCard(size, held, core->measurer, *core->platform, draw);
                    });
                } catch (const core::TimeoutCancelled&) {
                    throw RenderTimedOut();
                }
            },
            [this, key = *key](ProfileCardResult result) { finish(key, std::move(result)); },
            core::Dispatchers::compute());
        return;
    }
    work_->cancel();
    renderedKey_.reset();
    setPng(std::nullopt);
    if (request_.active) {
        setPreview(QImage());
        return;
    }
    // The preview stays a moment, so leaving and coming straight back shows no blank box.
    linger_.start();
}

void ProfileCardSession::finish(const CardRenderKey& key, ProfileCardResult result)
{
    if (!request_.accountCheck || !request_.accountCheck()) {
        throw AccountChanged();
    }
    pixelSize_ = result.pixelSize;
    renderedKey_ = key;
    setPreview(std::move(result.preview));
    setPng(std::move(result.png));
}

bool ProfileCardSession::canExport(const QByteArray& png) const
{
    return request_.active && request_.accountCheck && request_.accountCheck() && !work_->busy() && renderedKey_
        && renderedKey_ == currentKey() && png_ && png.constData() == png_->constData() && png.size() == png_->size();
}

void ProfileCardSession::raiseRetry()
{
    ++retry_;
    reconsider();
}

void ProfileCardSession::useSmaller()
{
    if (!smaller_) {
        smaller_ = true;
        Q_EMIT smallerChanged();
        reconsider();
    }
}

void ProfileCardSession::share()
{
    if (png_ && canExport(*png_)) {
        actions().shareBytes(*png_);
    }
}

void ProfileCardSession::save()
{
    if (png_ && canExport(*png_)) {
        actions().saveBytes(*png_);
    }
}

void ProfileCardSession::setPreview(QImage preview)
{
    if (preview.isNull() && preview_.isNull()) {
        return;
    }
    preview_ = std::move(preview);
    Q_EMIT previewChanged();
}

void ProfileCardSession::setPng(std::optional<QByteArray> png)
{
    if (!png && !png_) {
        return;
    }
    png_ = std::move(png);
    Q_EMIT resultChanged();
}

} // namespace cards
