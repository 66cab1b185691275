#include "ui/cards/ProfileCardSession.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/FairMutex.h"
#include "core/async/MainDispatcher.h"
#include "core/async/OwnedOnMain.h"
#include "ui/cards/CardDataException.h"
#include "ui/cards/CardFonts.h"
#include "ui/cards/CardTextMeasurer.h"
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

const char* const kPreparing = "正在准备图片";
const char* const kTimedOut = "生成超时，请检查网络后重试";
const char* const kOutOfMemory = "可用内存不足，请使用较小图片重试";
const char* const kFailed = "生成失败，请稍后重试";
const char* const kAccountChanged = "账号已变化，请重新打开分享卡片";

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

ProfileCardSession::ProfileCardSession(
    const MakePlatform& makePlatform, std::string title, CardFonts fonts, core::Scope& tasks, QObject* parent)
    : QObject(parent)
    // The platform's actions live on Main; a render that ends last hands the core back there.
    , core_(core::ownedOnMain(std::make_unique<Core>(std::move(fonts))))
    , scope_(tasks.child())
{
    ::ui::B100PlatformOptions options;
    options.fileTag = "card";
    options.exportName = std::move(title);
    options.isCurrentBytes
        = [self = QPointer<ProfileCardSession>(this)](const QByteArray& png) { return self && self->canExport(png); };
    core_->platform = makePlatform(std::move(options));
    connect(core_->platform->actions().work(), &::ui::room::ScreenWork::busyChanged, this,
        &ProfileCardSession::resultChanged);
}

// A render cannot stop in the middle of a drawing, which may take seconds at full size: waiting for it
// here would freeze the window at a sign-in or sign-out. It holds what it draws with and its outcome
// finds no session; the owner of the scope waits for it, before Qt's fonts go with the application.
ProfileCardSession::~ProfileCardSession()
{
    ++generation_;
    scope_.cancel();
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

bool ProfileCardSession::isCurrent(int token, const std::string& owner, const std::optional<CardRenderKey>& key) const
{
    return generation_ == token && request_.owner == owner && currentKey() == key;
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
    ++generation_;
    ++ownerNumber_;
    if (job_) {
        job_->cancel();
        job_.reset();
    }
    effect_.reset();
    renderedKey_.reset();
    setPng(std::nullopt);
    setPreview(QImage());
    setBusy(false);
    setError(std::nullopt);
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
    if (job_) {
        job_->cancel();
        job_.reset();
    }
    startRun();
}

void ProfileCardSession::startRun()
{
    const int token = ++generation_;
    const std::optional<CardRenderKey> key = currentKey();
    const std::string owner = request_.owner;
    if (request_.active && key && request_.accountCheck && request_.accountCheck()) {
        if (renderedKey_ == key && png_) {
            return;
        }
        renderedKey_.reset();
        setPng(std::nullopt);
        setError(std::nullopt);
        status_ = QString::fromUtf8(kPreparing);
        setBusy(true);
        const std::int64_t held = preview_.isNull() ? 0 : std::int64_t(preview_.width()) * preview_.height() * 4;
        const QPointer<ProfileCardSession> self(this);
        job_ = scope_.launch(
            core::Dispatchers::compute(), [self, core = core_, token, owner, key = *key, held, draw = request_.draw] {
                const auto post = [&](auto step) { core::Dispatchers::main().post(std::move(step)); };
                try {
                    core::delay(kSettleMillis);
                    const QSize size = cardPixelSize(key.layout, key.smaller);
                    ProfileCardResult result = core::withTimeout(kRenderLimitMillis, [&] {
                        const core::FairMutex::Guard lock(core->mutex);
                        return renderProfileCard(size, held, core->measurer, *core->platform, draw);
                    });
                    core::ensureActive();
                    post([self, token, owner, key, result = std::move(result)]() mutable {
                        if (self) {
                            self->finish(token, owner, key, std::move(result));
                        }
                    });
                } catch (const core::TimeoutCancelled&) {
                    post([self, token, owner, key] { self ? self->fail(token, owner, key, kTimedOut, true) : void(); });
                } catch (const core::Cancelled&) {
                    post([self, token, owner, key] {
                        self ? self->fail(token, owner, key, std::nullopt, false) : void();
                    });
                    throw;
                } catch (const std::bad_alloc&) {
                    post([self, token, owner, key] {
                        self ? self->fail(token, owner, key, kOutOfMemory, true) : void();
                    });
                } catch (const CardDataException& failure) {
                    post([self, token, owner, key, text = failure.message()] {
                        self ? self->fail(token, owner, key, text, true) : void();
                    });
                } catch (const std::exception&) {
                    post([self, token, owner, key] { self ? self->fail(token, owner, key, kFailed, true) : void(); });
                }
            });
        return;
    }
    renderedKey_.reset();
    setPng(std::nullopt);
    setBusy(false);
    if (request_.active) {
        setPreview(QImage());
        return;
    }
    // The preview stays a moment, so leaving and coming straight back shows no blank box.
    QTimer::singleShot(kPreviewLingerMillis, this, [this, token, owner, key] {
        if (!request_.active && isCurrent(token, owner, key)) {
            setPreview(QImage());
        }
    });
}

void ProfileCardSession::finish(int token, const std::string& owner, const CardRenderKey& key, ProfileCardResult result)
{
    if (!isCurrent(token, owner, key)) {
        return;
    }
    if (!request_.active) {
        setBusy(false);
        return;
    }
    if (!request_.accountCheck || !request_.accountCheck()) {
        fail(token, owner, key, kAccountChanged, true);
        return;
    }
    pixelSize_ = result.pixelSize;
    renderedKey_ = key;
    setPreview(std::move(result.preview));
    setPng(std::move(result.png));
    setBusy(false);
}

void ProfileCardSession::fail(
    int token, const std::string& owner, const CardRenderKey& key, std::optional<std::string> text, bool dropPreview)
{
    if (!isCurrent(token, owner, key)) {
        return;
    }
    if (dropPreview) {
        setPreview(QImage());
    }
    if (text) {
        setError(std::move(text));
    }
    setBusy(false);
}

bool ProfileCardSession::canExport(const QByteArray& png) const
{
    return request_.active && request_.accountCheck && request_.accountCheck() && !busy_ && renderedKey_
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

void ProfileCardSession::setBusy(bool busy)
{
    if (busy_ != busy) {
        busy_ = busy;
        Q_EMIT busyChanged();
    }
}

void ProfileCardSession::setError(std::optional<std::string> error)
{
    if (error_ != error) {
        error_ = std::move(error);
        Q_EMIT errorChanged();
    }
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
