#include "osu/ui/profilecard/OsuCardController.h"

#include "osu/ui/profilecard/OsuCardItems.h"
#include "osu/ui/profilecard/OsuProfileCardTexts.h"

#include "osu/online/OsuOnline.h"
#include "osu/online/VeyraOnline.h"

#include "ui/cards/CardFonts.h"
#include "ui/cards/page/ProfileCardLines.h"
#include "ui/design/KeyedListModel.h"
#include "ui/export/B100Actions.h"
#include "ui/room/RoomView.h"
#include "ui/room/ScreenMemory.h"
#include "ui/room/ScreenWork.h"

#include "core/async/Clock.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/text/Whitespace.h"

#include <QPointer>

#include <charconv>
#include <random>

namespace osu::ui {

namespace {

std::optional<std::int32_t> indexOfId(const QString& id)
{
    const std::string text = id.toStdString();
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// What the page's choices are kept as between two rooms: the choices, and the authorisation that
/// the ones kept per authorisation belong to.
struct OsuCardKept {
    OsuCardSettings settings;
    std::string authKey;
};

std::int32_t randomSeed()
{
    std::random_device device;
    return static_cast<std::int32_t>(device() % 1'000'000U);
}

} // namespace

OsuCardController::OsuCardController(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , items_(new design::KeyedListModel(this))
    , session_(new cards::ProfileCardSession(
          // The page's title names saved and shared pictures.
          services_.makePlatform, OsuProfileCardTexts::pageTitle().toStdString(), cards::CardFonts::sansSerif(),
          services_.scope, services_.report, this))
    , scoreChoices_(new cards::CardChoiceModel(this))
    , backgroundChoices_(new cards::CardChoiceModel(this))
{
    // The fetch words its failures itself; the work only drops what it no longer waits on.
    fetchWork_ = new ::ui::room::ScreenWork(services_.scope, {}, services_.report, this);
    connect(fetchWork_, &::ui::room::ScreenWork::ended, this, [this] {
        if (!stoppingFetch_) {
            update();
        }
    });
    bidWork_ = new ::ui::room::ScreenWork(services_.scope, {}, services_.report, this);
    connect(bidWork_, &::ui::room::ScreenWork::ended, this, [this] {
        if (!stoppingBid_) {
            update();
        }
    });
    settings_.coverSeed = services_.seed ? services_.seed() : randomSeed();
    for (const auto signal :
        { &cards::ProfileCardSession::previewChanged, &cards::ProfileCardSession::resultChanged }) {
        connect(session_, signal, this, &OsuCardController::exportChanged);
    }
    for (const auto signal : { &::ui::room::ScreenWork::busyChanged, &::ui::room::ScreenWork::errorTextChanged }) {
        connect(session_->work(), signal, this, &OsuCardController::exportChanged);
    }
    connect(session_->actions().work(), &::ui::room::ScreenWork::busyChanged, this, &OsuCardController::exportChanged);
    authKey_ = services_.online->authKey().value();
    if (services_.memory != nullptr) {
        if (const std::optional<OsuCardKept> kept
            = services_.memory->recall<OsuCardKept>(QString::fromLatin1(kScreen))) {
            settings_ = kept->settings;
            if (kept->authKey != authKey_) {
                resetForAuthorization();
            }
        }
    }
    feeds_.push_back(services_.online->authKey().subscribe(
        core::Dispatchers::main(), [self = QPointer<OsuCardController>(this)](const std::string& key) {
            if (self) {
                self->followAuthorization(key);
            }
        }));
    feeds_.push_back(services_.online->mode().subscribe(
        core::Dispatchers::main(), [self = QPointer<OsuCardController>(this)](const osu::online::Ruleset&) {
            if (self) {
                self->update();
            }
        }));
    // The score source lives in the private server's settings; the card shows only for the official one.
    if (const auto privateView = std::dynamic_pointer_cast<osu::online::VeyraOnline>(services_.online->veyra())) {
        feeds_.push_back(privateView->settings().subscribe(
            core::Dispatchers::main(), [self = QPointer<OsuCardController>(this)](const osu::online::VeyraSettings&) {
                if (self) {
                    self->update();
                }
            }));
    }
    connect(&services_.view, &::ui::room::RoomView::changed, this, &OsuCardController::follow);
    follow();
}

// The fetch and the bid lookup end with the scope; a render finishes on its worker.
OsuCardController::~OsuCardController()
{
    feeds_.clear();
}

QObject* OsuCardController::sessionObject() const
{
    return session_;
}

QStringList OsuCardController::themeLabels() const
{
    QStringList labels;
    for (const cards::CardTheme theme : cards::CARD_THEMES) {
        const std::string_view label = cards::cardColors(theme).label;
        labels.append(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    }
    return labels;
}

QStringList OsuCardController::layoutLabels() const
{
    QStringList labels;
    for (const cards::CardLayout layout : cards::CARD_LAYOUTS) {
        const std::string_view label = cards::cardLayoutLabel(layout);
        labels.append(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    }
    return labels;
}

QStringList OsuCardController::modeLabels() const
{
    return { QStringLiteral("osu!"), QStringLiteral("osu!taiko"), QStringLiteral("osu!catch"),
        QStringLiteral("osu!mania") };
}

double OsuCardController::previewAspect() const
{
    return cards::previewAspect(*session_, settings_.layout);
}

bool OsuCardController::hasPreview() const
{
    return !session_->preview().isNull();
}

bool OsuCardController::exportEnabled() const
{
    return cards::exportEnabled(*session_, busy());
}

QString OsuCardController::sizeLine() const
{
    return cards::sizeLine(*session_);
}

bool OsuCardController::fetchLoading() const
{
    return fetchWork_->busy();
}

bool OsuCardController::bidLoading() const
{
    return bidWork_->busy();
}

bool OsuCardController::busy() const
{
    return fetchLoading() || bidLoading() || (background_ != nullptr && background_->busy());
}

osu::online::Ruleset OsuCardController::ruleset() const
{
    return cardRuleset(settings_.mode, services_.online->mode().value());
}

bool OsuCardController::isCardFresh() const
{
    return fetch_ && fetch_->key == cardFetchKey(services_.online->authKey().value(), ruleset())
        && fetch_->reload == reloadRequest_ && !fetchLoading();
}

void OsuCardController::follow()
{
    const bool shown = services_.view.route() == QLatin1String(kRoute);
    if (shown != shown_) {
        shown_ = shown;
        if (!shown) {
            dropRemembered();
        }
        renewBackground();
    }
    update();
}

void OsuCardController::followAuthorization(const std::string& authKey)
{
    if (authKey == authKey_) {
        return;
    }
    authKey_ = authKey;
    resetForAuthorization();
    renewBackground();
    update();
}

void OsuCardController::resetForAuthorization()
{
    settings_.scoreIndex = 0;
    settings_.backgroundSource = std::string(kSourceDefault);
    settings_.backgroundIndex = 0;
    settings_.bidText.clear();
    bidArtwork_.reset();
    lastBackgroundFile_.reset();
    // A lookup of the former authorisation is dropped, and the next key starts on an empty bid that
    // never runs: the flag goes with it, or the card would never render again.
    stopBid();
}

void OsuCardController::renewBackground()
{
    const std::string key = cards::CardBackground::keyOf(services_.owner, "osu", authKey_);
    if (shown_ && background_ != nullptr && background_->key() == key) {
        return;
    }
    if (background_ != nullptr) {
        background_->deleteLater();
        background_ = nullptr;
    }
    if (shown_) {
        background_ = new cards::CardBackground(cards::CardBackgroundFiles(services_.backgroundFolder), key,
            services_.openPicker, services_.scope, services_.report, this);
        background_->setActive(active_);
        connect(background_, &cards::CardBackground::changed, this, &OsuCardController::syncBackground);
    }
    Q_EMIT backgroundChanged();
}

void OsuCardController::dropRemembered()
{
    stopFetch();
    stopBid();
    fetchStartedFor_.reset();
    bidStartedFor_.reset();
    sourceRevision_ = 0;
    bidRequest_ = 0;
    bidMessage_.reset();
    bidArtwork_.reset();
    lastBackgroundFile_.reset();
    setFetch(std::nullopt);
    fetchMessage_.reset();
    reloadRequest_ = 0;
}

void OsuCardController::setBackgroundSource(std::string_view source)
{
    settings_.backgroundSource = std::string(source);
    ++sourceRevision_;
}

void OsuCardController::syncBackground()
{
    if (background_ != nullptr && background_->loaded()) {
        const std::optional<std::string> file = background_->fileName();
        if (file != lastBackgroundFile_) {
            if (file) {
                setBackgroundSource(kSourceLocal);
            } else if (settings_.backgroundSource == kSourceLocal) {
                setBackgroundSource(kSourceDefault);
            }
            lastBackgroundFile_ = file;
        }
    }
    update();
}

void OsuCardController::setFetch(std::optional<OsuCardFetch> fetch)
{
    fetch_ = std::move(fetch);
    lists_ = fetch_ ? osuCardLists(fetch_->scores, *services_.pictures.hosts) : OsuCardLists {};
}

void OsuCardController::update()
{
    if (updating_) {
        return;
    }
    updating_ = true;
    active_ = shown_ && !services_.online->isVeyraActive();
    if (background_ != nullptr) {
        background_->setActive(active_);
    }
    restartFetch();
    restartBid();
    const osu::online::Ruleset shownRuleset = ruleset();
    const std::string fetchKey = cardFetchKey(authKey_, shownRuleset);
    OsuCardFacts facts { fetch_ ? &*fetch_ : nullptr, fetchKey, osu::online::indexOf(shownRuleset), bidArtwork_,
        background_ != nullptr ? background_->fileName() : std::nullopt, reloadRequest_, fetchLoading(), bidLoading(),
        background_ != nullptr && background_->loaded(), background_ != nullptr && background_->busy() };
    card_ = deriveOsuCard(settings_, facts, lists_, *services_.pictures.hosts);

    static const std::vector<cards::CardChoice> kNoChoices;
    const std::vector<cards::CardChoice>& choices = card_.ready ? lists_.choices : kNoChoices;
    const std::string pickerKey = authKey_ + "\n" + std::string(osu::online::apiName(shownRuleset));
    if (pickerKey != pickerKey_) {
        pickerKey_ = pickerKey;
        scoreChoices_->setQuery({});
        backgroundChoices_->setQuery({});
    }
    if (scoreChoices_->choices() != choices) {
        scoreChoices_->setChoices(choices);
        backgroundChoices_->setChoices(choices);
    }
    pushSession();
    rebuildItems();
    if (services_.memory != nullptr) {
        services_.memory->keep(QString::fromLatin1(kScreen), OsuCardKept { settings_, authKey_ });
    }
    updating_ = false;
    Q_EMIT changed();
    Q_EMIT exportChanged();
}

void OsuCardController::rebuildItems()
{
    const OsuCardControlFacts facts { fetch_ ? &*fetch_ : nullptr, authKey_, osu::online::indexOf(ruleset()),
        bidArtwork_, bidMessage_, fetchLoading(), bidLoading() };
    items_->apply(osuCardItems({ fetchMessage_, card_.ready, busy(), osuCardControls(settings_, card_, facts),
        services_.online->isVeyraActive() }));
}

void OsuCardController::pushSession()
{
    cards::ProfileCardSession::Request request;
    request.active = active_ && card_.canRender;
    request.owner = authKey_;
    request.input = card_.renderKey;
    request.layout = settings_.layout;
    request.accountCheck = [self = QPointer<const OsuCardController>(this)] { return self && self->isCardFresh(); };
    request.draw = drawOperation();
    session_->update(std::move(request));
}

cards::ProfileCardSession::Draw OsuCardController::drawOperation() const
{
    OsuCardRenderInputs inputs;
    inputs.input = card_.input;
    inputs.options = card_.options;
    if (fetch_) {
        inputs.avatar = fetch_->player.avatar;
    }
    inputs.artwork = card_.artwork;
    if (card_.representative != nullptr) {
        inputs.scoreCover = card_.representative->map.cover;
    }
    inputs.localBackground = settings_.backgroundSource == kSourceLocal;
    if (background_ != nullptr) {
        inputs.localFile = background_->file();
    }
    inputs.theme = settings_.theme;
    inputs.layout = settings_.layout;
    return [inputs = std::move(inputs), pictures = services_.pictures](
               const cards::ProfileCardContext& context) { return prepareCardImage(context, inputs, pictures); };
}

void OsuCardController::useOfficialSource()
{
    services_.online->selectSource(false);
    update();
}

void OsuCardController::chooseTheme(int theme)
{
    if (theme >= 0 && theme < static_cast<int>(cards::CARD_THEMES.size())) {
        settings_.theme = cards::CARD_THEMES[static_cast<std::size_t>(theme)];
        update();
    }
}

void OsuCardController::chooseLayout(int layout)
{
    if (layout >= 0 && layout < static_cast<int>(cards::CARD_LAYOUTS.size())) {
        settings_.layout = cards::CARD_LAYOUTS[static_cast<std::size_t>(layout)];
        update();
    }
}

void OsuCardController::chooseMode(int ruleset)
{
    if (fetchLoading() || ruleset < 0 || ruleset > 3 || ruleset == osu::online::indexOf(this->ruleset())) {
        return;
    }
    if (settings_.mode != ruleset) {
        // The best score's artwork is chosen per mode.
        settings_.backgroundIndex = 0;
    }
    settings_.mode = ruleset;
    settings_.scoreIndex = 0;
    update();
}

void OsuCardController::setShowScore(bool show)
{
    if (card_.representative != nullptr) {
        settings_.showScore = show;
        update();
    }
}

void OsuCardController::setShowCover(bool show)
{
    settings_.showCover = show;
    update();
}

void OsuCardController::setShowDate(bool show)
{
    settings_.showDate = show;
    update();
}

void OsuCardController::chooseScore(const QString& id)
{
    if (const std::optional<std::int32_t> index = indexOfId(id)) {
        settings_.scoreIndex = *index;
        update();
    }
}

void OsuCardController::chooseBackground(const QString& source)
{
    if (source == QLatin1String(kSourceDefault.data())) {
        setBackgroundSource(kSourceDefault);
    } else if (source == QLatin1String(kSourceBid.data()) && bidArtwork_) {
        setBackgroundSource(kSourceBid);
    } else {
        return;
    }
    update();
}

void OsuCardController::chooseBestBackground(const QString& id)
{
    if (const std::optional<std::int32_t> index = indexOfId(id)) {
        settings_.backgroundIndex = *index;
        setBackgroundSource(kSourceBest);
        update();
    }
}

QString OsuCardController::editBid(const QString& text)
{
    settings_.bidText = bidDigits(text.toStdString());
    update();
    return QString::fromStdString(settings_.bidText);
}

void OsuCardController::requestBid()
{
    if (fetchLoading() || bidLoading() || core::text::isBlank(settings_.bidText)) {
        return;
    }
    ++bidRequest_;
    update();
}

void OsuCardController::useLocal()
{
    setBackgroundSource(background_ != nullptr && background_->fileName() ? kSourceLocal : kSourceDefault);
    update();
}

void OsuCardController::reload()
{
    if (!fetchLoading()) {
        ++reloadRequest_;
        update();
    }
}

} // namespace osu::ui
