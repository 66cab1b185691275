#include "FortuneActionController.h"

#include "FortuneHost.h"
#include "FortunePageTexts.h"

#include "account/fortune/FortuneDraw.h"
#include "account/fortune/FortuneWording.h"
#include "core/async/Clock.h"
#include "ui/design/PlatformUi.h"
#include "ui/room/ScreenWork.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace account::ui {

namespace {

const FortuneLink::Songs& noSongs()
{
    static const FortuneLink::Songs none = std::make_shared<const std::vector<fortune::FortuneSong>>();
    return none;
}

} // namespace

FortuneActionController::FortuneActionController(QObject* parent)
    : QObject(parent)
{
    timer_.setSingleShot(true);
    // The wall clock only picks the next midnight; the wait itself is the timer's, on the
    // monotonic clock, so a clock set back does not stretch it.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FortuneActionController::refreshNow);
    if (qGuiApp != nullptr) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive && active()) {
                refreshNow();
            }
        });
    }
}

FortuneActionController::~FortuneActionController() = default;

void FortuneActionController::componentComplete()
{
    complete_ = true;
    if (QQmlEngine* engine = qmlEngine(this)) {
        // A machine suspended across midnight would show yesterday's card until the next tick.
        connect(design::PlatformUi::of(*engine), &design::PlatformUi::woke, this, [this] {
            if (active()) {
                refreshNow();
            }
        });
    }
    followActive();
}

void FortuneActionController::setHost(FortuneHost* host)
{
    if (host == host_) {
        return;
    }
    if (host_ != nullptr) {
        disconnect(host_, nullptr, this, nullptr);
    }
    host_ = host;
    if (host_ != nullptr) {
        connect(host_, &FortuneHost::changed, this, [this] {
            Q_EMIT dayChanged();
            followCard();
        });
        connect(host_, &QObject::destroyed, this, [this] { setHost(nullptr); });
    }
    rebuildWork();
    // Another owner's card starts closed, and its loop starts over.
    wasActive_ = false;
    setOpen(false);
    Q_EMIT hostChanged();
    Q_EMIT activeChanged();
    Q_EMIT dayChanged();
    followActive();
}

void FortuneActionController::setGame(const QString& game)
{
    if (game == game_) {
        return;
    }
    game_ = game;
    setOpen(false);
    Q_EMIT gameChanged();
    Q_EMIT dayChanged();
}

void FortuneActionController::setAvailable(bool available)
{
    if (available == available_) {
        return;
    }
    available_ = available;
    Q_EMIT activeChanged();
    followActive();
}

void FortuneActionController::setBackAllowed(bool allowed)
{
    if (allowed == backAllowed_) {
        return;
    }
    backAllowed_ = allowed;
    Q_EMIT activeChanged();
    followActive();
}

void FortuneActionController::setResumed(bool resumed)
{
    if (resumed == resumed_) {
        return;
    }
    resumed_ = resumed;
    Q_EMIT activeChanged();
    followActive();
}

void FortuneActionController::setLink(FortuneLink* link)
{
    if (link == link_) {
        return;
    }
    if (link_ != nullptr) {
        disconnect(link_, nullptr, this, nullptr);
    }
    link_ = link;
    if (link_ != nullptr) {
        connect(link_, &FortuneLink::candidatesChanged, this, &FortuneActionController::followCard);
    }
    Q_EMIT linkChanged();
    followCard();
}

bool FortuneActionController::active() const
{
    return host_ != nullptr && available_ && backAllowed_ && resumed_;
}

bool FortuneActionController::cardShown() const
{
    return host_ != nullptr && host_->hasDay();
}

QString FortuneActionController::cardKey() const
{
    if (!cardShown()) {
        return {};
    }
    return QString::number(reinterpret_cast<quintptr>(host_.data()), 16) + QLatin1Char('|') + game_ + QLatin1Char('|')
        + host_->date();
}

QString FortuneActionController::date() const
{
    return host_ != nullptr ? host_->date() : QString();
}

QString FortuneActionController::headerDate() const
{
    return QString::fromStdString(fortune::headerDate(date().toStdString()));
}

QString FortuneActionController::waitingText() const
{
    const QString error = host_ != nullptr ? host_->error() : QString();
    return error.isEmpty() ? FortunePageTexts::waiting() : error;
}

bool FortuneActionController::retryShown() const
{
    return host_ != nullptr && !host_->hasDay() && !host_->error().isEmpty();
}

int FortuneActionController::nextRefreshMillis() const
{
    return timer_.isActive() ? timer_.interval() : -1;
}

bool FortuneActionController::choosingArtwork() const
{
    return artworkWork_ != nullptr && artworkWork_->busy();
}

void FortuneActionController::rebuildWork()
{
    refreshWork_.reset();
    retryWork_.reset();
    artworkWork_.reset();
    artworkCard_.reset();
    if (host_ == nullptr) {
        return;
    }
    const auto make = [this] {
        return std::make_unique<::ui::room::ScreenWork>(host_->scope(), ::ui::room::FailureTexts {}, host_->report());
    };
    refreshWork_ = make();
    retryWork_ = make();
    artworkWork_ = make();
    // The store keeps its own failures in its state; anything else still lets the loop go on.
    connect(refreshWork_.get(), &::ui::room::ScreenWork::failed, this, &FortuneActionController::sleepAfterRefresh);
    connect(artworkWork_.get(), &::ui::room::ScreenWork::busyChanged, this,
        &FortuneActionController::choosingArtworkChanged);
}

void FortuneActionController::setOpen(bool open)
{
    if (open == open_) {
        return;
    }
    open_ = open;
    Q_EMIT openChanged();
    followCard();
}

void FortuneActionController::followActive()
{
    if (!complete_) {
        return;
    }
    const bool now = active();
    if (!now) {
        wasActive_ = false;
        setOpen(false);
        stopLoop();
        return;
    }
    if (!wasActive_) {
        wasActive_ = true;
        refreshNow();
    }
    followCard();
}

void FortuneActionController::refreshNow()
{
    if (refreshWork_ == nullptr || !active()) {
        return;
    }
    timer_.stop();
    Q_EMIT nextRefreshChanged();
    refreshWork_->start([store = host_->store()] { store->refresh(); }, [this] { sleepAfterRefresh(); });
}

void FortuneActionController::sleepAfterRefresh()
{
    if (!active()) {
        return;
    }
    timer_.start(static_cast<int>(fortune::fortuneRefreshDelay(host_->clock().wallMillis())));
    Q_EMIT nextRefreshChanged();
}

void FortuneActionController::stopLoop()
{
    const bool sleeping = timer_.isActive();
    timer_.stop();
    if (refreshWork_ != nullptr) {
        refreshWork_->cancel();
    }
    if (sleeping) {
        Q_EMIT nextRefreshChanged();
    }
}

void FortuneActionController::followCard()
{
    if (!dialogShown() || !cardShown()) {
        // The card has gone: shown again, it asks again.
        artworkCard_.reset();
        if (artworkWork_ != nullptr) {
            artworkWork_->cancel();
        }
        return;
    }
    const QString key = cardKey();
    const FortuneLink::Songs& songs = link_ != nullptr ? link_->candidates() : noSongs();
    if (artworkCard_ == key && artworkSongs_ != nullptr && *artworkSongs_ == *songs) {
        return;
    }
    artworkCard_ = key;
    artworkSongs_ = songs;
    artworkWork_->start([store = host_->store(), date = host_->date().toStdString(), game = game_.toStdString(),
                            songs] { store->chooseArtwork(date, game, *songs); },
        [] {});
}

void FortuneActionController::openDialog()
{
    if (active()) {
        setOpen(true);
    }
}

void FortuneActionController::close()
{
    setOpen(false);
}

void FortuneActionController::retry()
{
    if (retryWork_ != nullptr) {
        retryWork_->start([store = host_->store()] { store->refresh(); }, [] {});
    }
}

void FortuneActionController::chooseSong(const FortuneSongValue& song, const QString& date)
{
    if (!open_ || !active() || !backAllowed_ || host_ == nullptr) {
        return;
    }
    const fortune::FortuneState& state = host_->state();
    const std::string game = game_.toStdString();
    const std::string day = date.toStdString();
    if (!state.day || state.day->date != day || !state.isRevealed(game)) {
        return;
    }
    const std::optional<fortune::FortuneSong> stored = state.songFor(game);
    if (!stored || *stored != song.song()) {
        return;
    }
    // After midnight the card is yesterday's until the refresh has published the new day.
    if (fortune::fortuneDateKey(host_->clock().wallMillis()) != day) {
        return;
    }
    if (link_ == nullptr || !link_->canOpen(song.song())) {
        return;
    }
    setOpen(false);
    link_->open(song.song());
}

} // namespace account::ui
