#include "FortuneFaceController.h"

#include "account/ui/fortune/FortunePageTexts.h"

#include "FortuneHost.h"

#include "account/fortune/FortuneTrackText.h"
#include "account/fortune/FortuneWording.h"
#include "ui/motion/AnimationPlan.h"
#include "ui/room/ScreenWork.h"

#include <QUrl>

#include <algorithm>

namespace account::ui {

namespace {

[[nodiscard]] QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

FortuneFaceController::FortuneFaceController(QObject* parent)
    : QObject(parent)
    , driver_(this, [this](int timeMs) { onFrame(timeMs); })
{
}

FortuneFaceController::~FortuneFaceController() = default;

void FortuneFaceController::componentComplete()
{
    complete_ = true;
    // Shown while revealed already, the face is there at once; shown sealed, the seal is.
    if (host_ != nullptr && host_->state().day) {
        day_ = *host_->state().day;
        revealed_ = host_->isRevealed(game_);
    }
    rebuildTexts();
    runTransition();
    Q_EMIT revealedChanged();
    Q_EMIT busyChanged();
    Q_EMIT trackChanged();
    Q_EMIT errorChanged();
}

void FortuneFaceController::setHost(FortuneHost* host)
{
    if (host == host_) {
        return;
    }
    if (host_ != nullptr) {
        disconnect(host_, nullptr, this, nullptr);
    }
    host_ = host;
    revealWork_.reset();
    if (host_ != nullptr) {
        connect(host_, &FortuneHost::changed, this, &FortuneFaceController::follow);
        revealWork_
            = std::make_unique<::ui::room::ScreenWork>(host_->scope(), ::ui::room::FailureTexts {}, host_->report());
        connect(revealWork_.get(), &::ui::room::ScreenWork::failed, this, [this] {
            setAnimateReveal(false);
            setBusy(false);
            Q_EMIT errorChanged();
        });
    }
    Q_EMIT hostChanged();
    if (complete_) {
        follow();
    }
}

void FortuneFaceController::setGame(const QString& game)
{
    if (game == game_) {
        return;
    }
    game_ = game;
    if (complete_) {
        rebuildTexts();
        follow();
    }
}

void FortuneFaceController::setRuleset(const QString& ruleset)
{
    if (ruleset == ruleset_) {
        return;
    }
    ruleset_ = ruleset;
    if (complete_) {
        rebuildTexts();
    }
}

void FortuneFaceController::setLink(FortuneLink* link)
{
    if (link == link_) {
        return;
    }
    if (link_ != nullptr) {
        disconnect(link_, nullptr, this, nullptr);
    }
    link_ = link;
    if (link_ != nullptr) {
        connect(link_, &FortuneLink::openableChanged, this, &FortuneFaceController::trackChanged);
    }
    Q_EMIT trackChanged();
}

void FortuneFaceController::setReduced(bool reduced)
{
    if (reduced == reduced_) {
        return;
    }
    reduced_ = reduced;
    if (complete_) {
        runTransition();
    } else {
        Q_EMIT motionChanged();
    }
}

void FortuneFaceController::follow()
{
    const bool revealed = host_ != nullptr && host_->isRevealed(game_);
    Q_EMIT trackChanged();
    Q_EMIT errorChanged();
    if (revealed == revealed_) {
        return;
    }
    revealed_ = revealed;
    Q_EMIT revealedChanged();
    Q_EMIT busyChanged();
    runTransition();
}

void FortuneFaceController::rebuildTexts()
{
    text_ = fortune::fortuneText(day_, game_.toStdString(), ruleset_.toStdString());
    Q_EMIT textsChanged();
    Q_EMIT trackChanged();
}

void FortuneFaceController::runTransition()
{
    driver_.stop();
    if (revealed_ && animateReveal_ && !reduced_) {
        phase_ = Phase::SealExit;
        seal_.animateTo(
            1.0, motion::TweenPlan { SEAL_EXIT_MS, 0, motion::Easing::standard() }, driver_.ensureRunning());
        Q_EMIT motionChanged();
        return;
    }
    phase_ = Phase::Idle;
    setFaceShown(revealed_);
    seal_.snapTo(0.0);
    face_.snapTo(revealed_ ? 1.0 : 0.0);
    setAnimateReveal(false);
    Q_EMIT motionChanged();
}

void FortuneFaceController::onFrame(int timeMs)
{
    if (phase_ == Phase::SealExit && !seal_.update(timeMs)) {
        // The seal has gone: the face is drawn, still invisible, and comes in.
        setFaceShown(true);
        phase_ = Phase::FaceEntrance;
        face_.animateTo(1.0, motion::TweenPlan { FACE_ENTRANCE_MS, 0, motion::Easing::standard() }, timeMs);
    } else if (phase_ == Phase::FaceEntrance && !face_.update(timeMs)) {
        phase_ = Phase::Idle;
        driver_.stop();
        setAnimateReveal(false);
    } else if (phase_ == Phase::Idle) {
        driver_.stop();
    }
    Q_EMIT motionChanged();
}

void FortuneFaceController::setBusy(bool busy)
{
    if (busy != busy_) {
        busy_ = busy;
        Q_EMIT busyChanged();
    }
}

void FortuneFaceController::setAnimateReveal(bool animate)
{
    if (animate != animateReveal_) {
        animateReveal_ = animate;
        Q_EMIT motionChanged();
    }
}

void FortuneFaceController::setFaceShown(bool shown)
{
    if (shown != faceShown_) {
        faceShown_ = shown;
        Q_EMIT motionChanged();
    }
}

void FortuneFaceController::reveal()
{
    if (busy_ || revealed_ || revealWork_ == nullptr || day_.date.empty()) {
        return;
    }
    setBusy(true);
    const std::shared_ptr<fortune::DailyFortuneHost> store = host_->store();
    const std::string date = day_.date;
    const std::string game = game_.toStdString();
    const FortuneLink::Songs songs
        = link_ != nullptr ? link_->candidates() : std::make_shared<const std::vector<fortune::FortuneSong>>();
    // Two steps with Main between them: the motion is asked for before the reveal can publish, so
    // the transition it starts is the animated one.
    revealWork_->start([store, date, game, songs] { store->chooseArtwork(date, game, *songs); },
        [this, store, date, game] {
            setAnimateReveal(true);
            revealWork_->start([store, date, game] { return store->reveal(date, game); },
                [this](bool stored) {
                    if (!stored) {
                        setAnimateReveal(false);
                    }
                    setBusy(false);
                });
        });
}

void FortuneFaceController::openTrack()
{
    const std::optional<fortune::FortuneSong> shown = song();
    if (!settled() || !shown || !openable()) {
        return;
    }
    Q_EMIT openSong(FortuneSongValue(*shown), date());
}

QString FortuneFaceController::revealLabel() const
{
    return sealBusy() ? FortunePageTexts::revealing() : FortunePageTexts::reveal();
}

qreal FortuneFaceController::sealOpacity() const
{
    return 1.0 - seal_.value();
}

qreal FortuneFaceController::sealOffset() const
{
    return -(seal_.value() * 4.0);
}

qreal FortuneFaceController::faceOpacity() const
{
    return std::clamp((face_.value() - 0.1) / 0.9, 0.0, 1.0);
}

qreal FortuneFaceController::faceOffset() const
{
    return (1.0 - face_.value()) * 8.0;
}

QString FortuneFaceController::gradeName() const
{
    return qs(fortune::gradeName(day_.grade));
}

QString FortuneFaceController::status() const
{
    return qs(text_.status);
}

QStringList FortuneFaceController::goodItems() const
{
    return { qs(text_.good), qs(text_.gameGood) };
}

QStringList FortuneFaceController::avoidItems() const
{
    return { qs(text_.avoid), qs(text_.gameAvoid) };
}

QString FortuneFaceController::lifeLine() const
{
    return qs(text_.line);
}

QString FortuneFaceController::errorText() const
{
    const QString error = host_ != nullptr ? host_->error() : QString();
    if (!error.isEmpty() || revealWork_ == nullptr) {
        return error;
    }
    return revealWork_->errorText();
}

QString FortuneFaceController::accessibleName() const
{
    return FortunePageTexts::fortuneName(gradeName(), day_.luck);
}

QString FortuneFaceController::accessibleDescription() const
{
    QString description = FortunePageTexts::fortuneDescription(status(), goodItems(), avoidItems(), lifeLine());
    if (trackShown()) {
        description += FortunePageTexts::trackToday(trackTitle());
    } else {
        description += FortunePageTexts::noSongToOpen();
    }
    return description;
}

std::optional<fortune::FortuneSong> FortuneFaceController::song() const
{
    if (host_ == nullptr) {
        return std::nullopt;
    }
    std::optional<fortune::FortuneSong> stored = host_->state().songFor(game_.toStdString());
    if (!stored || !fortune::showsTrack(*stored)) {
        return std::nullopt;
    }
    return stored;
}

bool FortuneFaceController::trackShown() const
{
    return song().has_value();
}

QString FortuneFaceController::trackTitle() const
{
    const std::optional<fortune::FortuneSong> shown = song();
    return shown ? qs(shown->title) : QString();
}

QString FortuneFaceController::trackPeople() const
{
    const std::optional<fortune::FortuneSong> shown = song();
    return shown ? qs(fortune::fortuneTrackText(*shown, game_.toStdString(), false).people) : QString();
}

QString FortuneFaceController::trackBeatmap() const
{
    const std::optional<fortune::FortuneSong> shown = song();
    return shown ? qs(fortune::fortuneTrackText(*shown, game_.toStdString(), false).beatmap) : QString();
}

QString FortuneFaceController::trackHint() const
{
    const std::optional<fortune::FortuneSong> shown = song();
    return shown ? qs(fortune::fortuneTrackText(*shown, game_.toStdString(), openable()).hint) : QString();
}

QString FortuneFaceController::trackAccessibleText() const
{
    QStringList parts;
    for (const QString& part : { trackTitle(), trackPeople(), trackBeatmap(), trackHint() }) {
        if (!part.isEmpty()) {
            parts.append(part);
        }
    }
    return parts.join(QStringLiteral("，"));
}

QUrl FortuneFaceController::artworkSource() const
{
    if (!trackShown()) {
        return {};
    }
    const std::optional<std::string> artwork = host_->state().artworkFor(game_.toStdString());
    if (!artwork || artwork->empty()) {
        return {};
    }
    // Through the app's image loader (its HTTPS fetch and caches), as every remote picture goes.
    return QUrl(QStringLiteral("image://jackets/")
        + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(*artwork))));
}

bool FortuneFaceController::openable() const
{
    const std::optional<fortune::FortuneSong> shown = song();
    return shown && link_ != nullptr && link_->canOpen(*shown);
}

} // namespace account::ui
