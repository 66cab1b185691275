#include "osu/ui/root/OsuRoomController.h"

#include "osu/ui/common/OsuFullscreenStage.h"
#include "osu/ui/common/OsuPageFrame.h"
#include "osu/ui/root/OsuFortuneLink.h"
#include "osu/ui/root/OsuRoomPageItems.h"
#include "osu/ui/root/OsuRoomSessions.h"
#include "osu/ui/root/OsuRoutes.h"

#include "osu/engine/BeatmapAnalyser.h"
#include "osu/engine/OsuToolbox.h"
#include "osu/online/OfficialImages.h"
#include "osu/online/OsuCloudAuth.h"
#include "osu/online/OsuOnline.h"
#include "osu/online/OsuRecords.h"
#include "osu/online/OsuSearch.h"

#include "ui/design/KeyedListModel.h"
#include "ui/room/RoomPages.h"
#include "ui/room/RoomView.h"

#include "core/DecimalText.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QUrl>
#include <QVariantMap>

#include <utility>

namespace osu::ui {

namespace {

QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

const QUrl& roomPageUrl()
{
    static const QUrl url(QStringLiteral("qrc:/qt/qml/Scorvane/Osu/Room/OsuRoomPage.qml"));
    return url;
}

// The sign-in check on coming back, over the view's web sign-in; nothing without one.
std::function<bool()> signInPending(const std::shared_ptr<::osu::online::OsuOnline>& view)
{
    if (view == nullptr || view->cloud() == nullptr) {
        return {};
    }
    return [cloud = view->cloud()] { return cloud->pending().value(); };
}

std::function<void()> signInCheck(const std::shared_ptr<::osu::online::OsuOnline>& view)
{
    if (view == nullptr || view->cloud() == nullptr) {
        return {};
    }
    // Refused while another action of the sign-in runs: that one reports the status as well.
    return [cloud = view->cloud()] { (void)cloud->check(); };
}

} // namespace

/// A page list's frame and, for the room's own pages, its items.
struct OsuRoomController::PageParts {
    OsuPageFrame* frame = nullptr;
    design::KeyedListModel* items = nullptr;
};

OsuRoomController::OsuRoomController(Services services, Options options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options))
    , memory_(options_.sessions != nullptr
              ? options_.sessions->takeScreens(options_.sessionKey).value_or(::ui::room::ScreenMemory {})
              : ::ui::room::ScreenMemory {})
    , view_(new ::ui::room::RoomView(::ui::room::RoomView::Moves {
                                         [this](const QString& route) { go(route); },
                                         [this] { back(); },
                                         [this](int tab) { selectTab(tab); },
                                     },
          this))
    , context_(std::make_unique<OsuRoomContext>(
          OsuRoomContext { { *this, *view_, services.scope, services.clock, services.messages, services.links,
                               services.images, services.report },
              services.guest, std::move(services.storageId), services.profile, std::move(services.toolbox),
              std::move(services.history), std::move(services.analyser), std::move(services.lateEngine),
              std::move(services.source), services.fileChooser, std::move(services.readShipped),
              std::move(services.online) }))
    , navigation_(
          OsuNavigation::Start {
              options_.sessions != nullptr ? options_.sessions->take(options_.sessionKey) : std::nullopt,
              options_.takeLoginTarget ? options_.takeLoginTarget() : std::nullopt,
              options_.startSection,
              options_.aboutRequests,
          },
          OsuNavigation::Hooks {
              [this] { Q_EMIT clearFocusRequested(); },
              {},
              [this](const std::string& listKey) {
                  if (const auto found = parts_.find(listKey); found != parts_.end()) {
                      found->second->frame->toTop();
                  }
              },
          })
    , resumeCheck_(services.clock, signInPending(context_->online), signInCheck(context_->online))
{
    // The data space's history goes to the toolbox, which reads it in off Main.
    if (context_->toolbox != nullptr && context_->history != nullptr) {
        context_->toolbox->attachHistory(context_->history);
    }
    context_->memory = &memory_;
    context_->owner = std::move(services.owner);
    context_->selectedScore = &navigation_.selectedScore();
    context_->showScores = [this](const OsuScoresShown& shown) { showScores(shown); };
    context_->pagesSettled = [this] { return pagesSettled_ && resumed_ && roomBackAllowed_; };
    context_->shareCard = [this](const QRectF& card) { setSharedCard(card); };
    if (context_->online != nullptr) {
        context_->search = std::make_shared<::osu::online::OsuSearch>(
            context_->online->api(), services.scope, services.clock, services.report);
    }
    fortuneLink_ = new OsuFortuneLink(
        OsuFortuneLink::Services { context_->guest, context_->online, ::osu::online::OfficialImages::fromEnvironment(),
            [this] { return homeActive(); },
            [this](const ::osu::online::OsuMapset& set, std::int64_t preferredMapId) {
                if (context_->search == nullptr) {
                    return;
                }
                // The whole set comes from the site where the official source can ask for it.
                const ::osu::online::OsuOnline& official = *context_->online;
                context_->search->open(set, official.ready().value() && official.configured().value(), preferredMapId);
                go(QStringLiteral("map-detail"));
            } },
        this);
    context_->fullscreenStage = new OsuFullscreenStage(this);
    connect(context_->fullscreenStage, &OsuFullscreenStage::shownChanged, this,
        [this] { setPreviewFullscreen(context_->fullscreenStage->shown()); });
    if (context_->toolbox != nullptr) {
        context_->analyse = [this](const ::osu::online::OsuMap& map) { analyse(map); };
    }
    context_->previewMap
        = [this](const ::osu::online::OsuMap& map) { view_->go(QStringLiteral("preview"), previewArguments(map)); };
    for (const auto& screen : options_.screens) {
        if (QObject* object = screen->attach(*context_)) {
            screens_.insert(screen->id(), object);
        }
    }
    navigation_.aboutRequested(options_.aboutRequests);
    follow();
}

OsuRoomController::~OsuRoomController()
{
    if (warmUp_) {
        warmUp_->cancel();
    }
    retire();
    // The screens' objects use the context, which goes with the room's members.
    for (QObject* object : std::as_const(screens_)) {
        delete object;
    }
    screens_.clear();
}

void OsuRoomController::retire()
{
    if (options_.sessions != nullptr) {
        options_.sessions->save(options_.sessionKey, savedState());
        options_.sessions->saveScreens(options_.sessionKey, memory_);
        options_.sessions = nullptr;
    }
    if (homeMarked_ && options_.markHome) {
        options_.markHome(false);
    }
    homeMarked_ = false;
    options_.markHome = nullptr;
    options_.enterFirstHome = nullptr;
}

QString OsuRoomController::route() const
{
    return QString::fromStdString(navigation_.route());
}

QStringList OsuRoomController::stack() const
{
    QStringList list;
    for (const std::string& route : navigation_.stack()) {
        list.append(QString::fromStdString(route));
    }
    return list;
}

QString OsuRoomController::previousRoute() const
{
    return QString::fromStdString(navigation_.previousRoute());
}

QVariantList OsuRoomController::tabs()
{
    QVariantList list;
    int value = 0;
    for (const OsuTab& tab : osuTabs()) {
        list.append(QVariantMap {
            { QStringLiteral("value"), value++ },
            { QStringLiteral("label"), tab.label() },
            { QStringLiteral("icon"), text(tab.icon) },
        });
    }
    return list;
}

bool OsuRoomController::noticesHeld() const
{
    const std::string shown = navigation_.route();
    return shown == "preview" || shown == "account";
}

void OsuRoomController::setResumed(bool resumed)
{
    if (resumed != resumed_) {
        resumed_ = resumed;
        follow();
        Q_EMIT activityChanged();
    }
}

void OsuRoomController::setRoomBackAllowed(bool allowed)
{
    if (allowed != roomBackAllowed_) {
        roomBackAllowed_ = allowed;
        follow();
        Q_EMIT activityChanged();
    }
}

void OsuRoomController::setApplicationActive(bool active)
{
    if (active != applicationActive_) {
        applicationActive_ = active;
        resumeCheck_.applicationActive(active);
        Q_EMIT activityChanged();
    }
}

void OsuRoomController::setPagesSettled(bool settled)
{
    if (settled == pagesSettled_) {
        return;
    }
    pagesSettled_ = settled;
    // Back on "home" the card has done its part: a later score starts afresh.
    if (settled && navigation_.route() == routes::HOME) {
        setSharedCard({});
    }
    Q_EMIT activityChanged();
}

void OsuRoomController::setSharedCard(const QRectF& card)
{
    if (card != sharedCard_) {
        sharedCard_ = card;
        Q_EMIT sharedCardChanged();
    }
}

OsuPageChange OsuRoomController::pageChangeOf(const QString& from, const QString& to, bool reduced, bool gesture) const
{
    const bool shared = !sharedCard_.isEmpty() && !context_->guest && pagesSettled_;
    return osuPageChange(shownRoute(from.toStdString()), shownRoute(to.toStdString()), reduced, gesture, shared);
}

design::ContentTransformQml OsuRoomController::pageChange(
    const QString& from, const QString& to, bool reduced, bool gesture) const
{
    return design::ContentTransformQml(pageChangeOf(from, to, reduced, gesture).transform);
}

bool OsuRoomController::cardMorphs(const QString& from, const QString& to, bool reduced, bool gesture) const
{
    return pageChangeOf(from, to, reduced, gesture).cardMorph;
}

void OsuRoomController::showScores(const OsuScoresShown& shown)
{
    fortuneLink_->follow();
    const bool rulesetChanged = shown.ruleset != navigation_.ruleset();
    if (shown.refreshing != scoresRefreshing_ || rulesetChanged) {
        scoresRefreshing_ = shown.refreshing;
        navigation_.setRuleset(shown.ruleset);
        Q_EMIT scoresChanged();
    }
    // Each ruleset keeps its own place on the scores tab.
    if (rulesetChanged) {
        Q_EMIT listChanged();
    }
    navigate([&](OsuNavigation& n) { n.scoreViewKeyChanged(shown.authKey); });
}

account::ui::FortuneLink* OsuRoomController::fortuneLink() const
{
    return fortuneLink_;
}

QString OsuRoomController::ruleset() const
{
    return text(::osu::online::apiName(::osu::online::rulesetFromIndex(navigation_.ruleset())));
}

bool OsuRoomController::homeActive() const
{
    return navigation_.route() == routes::HOME && navigation_.tab() == 0 && roomBackAllowed_ && resumed_;
}

void OsuRoomController::setHomeResult(std::optional<std::string> message)
{
    if (message != homeResult_) {
        homeResult_ = std::move(message);
        refreshRoomItems();
    }
}

void OsuRoomController::takeLoginTarget()
{
    if (!options_.takeLoginTarget) {
        return;
    }
    if (const std::optional<LoginTarget> target = options_.takeLoginTarget()) {
        navigate([&](OsuNavigation& n) { n.applyLoginTarget(target->page); });
    }
}

std::string OsuRoomController::shownRoute(const std::string& route) const
{
    // Any route the room does not know shows the about page.
    return route == routes::HOME || routes::isSubRoute(route) ? route : std::string(routes::ABOUT);
}

QString OsuRoomController::pageKeyOf(const QString& route) const
{
    const std::string shown = shownRoute(route.toStdString());
    if (shown == routes::HOME) {
        return QStringLiteral("home:") + QString::number(navigation_.tab());
    }
    return QString::fromStdString(shown);
}

QString OsuRoomController::titleOf(const QString& route) const
{
    return QString::fromStdString(routes::titleOf(route.toStdString(), navigation_.tab()));
}

int OsuRoomController::depthOf(const QString& route) const
{
    return routes::depthOf(route.toStdString());
}

OsuRoomController::PageParts& OsuRoomController::partsFor(const std::string& listKey, bool home)
{
    auto& parts = parts_[listKey];
    if (parts == nullptr) {
        parts = std::make_unique<PageParts>();
        const int section = home ? navigation_.tab() : -1;
        const std::string tagRoute = home ? std::string(routes::HOME) : listKey;
        parts->frame = new OsuPageFrame(
            QStringLiteral("osu-list:%1:%2").arg(QString::fromStdString(tagRoute)).arg(section), home, this);
        const ListPlace place = navigation_.listPlace(listKey);
        parts->frame->report(place.index, place.offset);
        if (listKey == routes::listKeyOf(routes::HOME, 0, 0) && options_.refreshHome) {
            parts->frame->offerRefresh(options_.homeRefresh);
            connect(parts->frame, &OsuPageFrame::refreshRequested, this, &OsuRoomController::refreshHome);
        }
        connect(parts->frame, &OsuPageFrame::placeChanged, this, [this, listKey, frame = parts->frame] {
            navigation_.setListPlace(listKey, ListPlace { frame->index(), frame->offset() });
        });
    }
    return *parts;
}

OsuPageFrame* OsuRoomController::frameOf(const QString& route)
{
    const std::string shown = shownRoute(route.toStdString());
    return partsFor(routes::listKeyOf(shown, navigation_.tab(), navigation_.ruleset()), shown == routes::HOME).frame;
}

QVariantMap OsuRoomController::page(const QString& route)
{
    const std::string shown = shownRoute(route.toStdString());
    const bool home = shown == routes::HOME;
    const int tab = navigation_.tab();
    std::optional<::ui::room::RoomPage> screenPage;
    if (options_.pages != nullptr) {
        if (home) {
            screenPage = options_.pages->tabPage(tab);
        } else if (options_.pages->hasRoutePage(QString::fromStdString(shown))) {
            screenPage = options_.pages->routePage(QString::fromStdString(shown));
        }
    }
    RoomPageInput input { shown, tab, context_->guest, screenPage.has_value(), home ? homeResult_ : std::nullopt };
    const std::string listKey = routes::listKeyOf(shown, tab, navigation_.ruleset());
    PageParts& parts = partsFor(listKey, home);
    QVariantMap map {
        { QStringLiteral("key"), pageKeyOf(route) },
        { QStringLiteral("frame"), QVariant::fromValue(parts.frame) },
        { QStringLiteral("depth"), routes::depthOf(shown) },
    };
    if (roomPageKind(input) == RoomPageKind::Screen) {
        map.insert(QStringLiteral("url"), screenPage->url);
        map.insert(QStringLiteral("screen"), QVariant::fromValue(screens_.value(screenPage->screen)));
        map.insert(QStringLiteral("items"), QVariant::fromValue<QObject*>(nullptr));
        return map;
    }
    if (parts.items == nullptr) {
        parts.items = new design::KeyedListModel(this);
    }
    parts.items->apply(roomPageItems(input));
    map.insert(QStringLiteral("url"), roomPageUrl());
    map.insert(QStringLiteral("screen"), QVariant::fromValue<QObject*>(nullptr));
    map.insert(QStringLiteral("items"), QVariant::fromValue(parts.items));
    return map;
}

void OsuRoomController::refreshRoomItems()
{
    // Only the home tab's own page shows something that changes while it is open.
    const auto found = parts_.find(routes::listKeyOf(routes::HOME, 0, 0));
    if (found == parts_.end() || found->second->items == nullptr) {
        return;
    }
    const bool screenPage = options_.pages != nullptr && options_.pages->tabPage(0).has_value();
    found->second->items->apply(
        roomPageItems({ std::string(routes::HOME), 0, context_->guest, screenPage, homeResult_ }));
}

template <class Change> void OsuRoomController::navigate(Change change)
{
    const OsuSavedState before = navigation_.state();
    const bool fullscreenBefore = navigation_.previewFullscreen();
    change(navigation_);
    if (navigation_.state().stack == before.stack && navigation_.state().tab == before.tab
        && navigation_.previewFullscreen() == fullscreenBefore) {
        return;
    }
    Q_EMIT navigationChanged();
    follow();
}

void OsuRoomController::go(const QString& route)
{
    navigate([&](OsuNavigation& n) { n.go(route.toStdString()); });
}

void OsuRoomController::back()
{
    // Back under the fullscreen preview only leaves it; the preview says when it has.
    if (navigation_.previewFullscreen()) {
        context_->fullscreenStage->leave();
        return;
    }
    navigate([](OsuNavigation& n) { n.back(); });
}

void OsuRoomController::selectTab(int tab)
{
    navigate([tab](OsuNavigation& n) { n.selectTab(tab); });
}

void OsuRoomController::selectTabAt(int place)
{
    if (place >= 1 && place <= static_cast<int>(osuTabs().size())) {
        selectTab(place - 1);
    }
}

void OsuRoomController::refreshHome()
{
    if (homeActive() && options_.refreshHome) {
        options_.refreshHome();
    }
}

void OsuRoomController::setPreviewFullscreen(bool fullscreen)
{
    navigate([fullscreen](OsuNavigation& n) { n.setPreviewFullscreen(fullscreen); });
}

void OsuRoomController::follow()
{
    const int section = routes::sectionForTab(navigation_.tab());
    if (reportedSection_ != section) {
        reportedSection_ = section;
        if (options_.onSection) {
            options_.onSection(section);
        }
    }
    const bool home = homeActive();
    if (home != homeMarked_) {
        homeMarked_ = home;
        if (options_.markHome) {
            options_.markHome(home);
        }
        // Only the first home of the process refreshes; the host keeps that one flag for all rooms.
        if (home && options_.enterFirstHome) {
            options_.enterFirstHome();
        }
    }
    followWarmUp();
    view_->setPlace({ route(), navigation_.tab(), false, resumed_ && roomBackAllowed_ });
}

void OsuRoomController::followWarmUp()
{
    const bool analysis = navigation_.route() == "analysis";
    if (analysis == warmUp_.has_value()) {
        return;
    }
    if (warmUp_) {
        warmUp_->cancel();
        warmUp_.reset();
    }
    if (analysis && context_->analyser != nullptr) {
        warmUp_ = core::Dispatchers::main().postDelayed(
            kWarmUpMillis, [analyser = context_->analyser] { analyser->prepare(); });
    }
}

QVariantMap OsuRoomController::previewArguments(const ::osu::online::OsuMap& map)
{
    QVariantMap arguments { { QStringLiteral("title"), QString::fromStdString(map.title) },
        { QStringLiteral("version"), QString::fromStdString(map.version) } };
    if (map.id) {
        arguments.insert(QStringLiteral("beatmapId"), QVariant::fromValue<qint64>(*map.id));
    }
    if (map.setId) {
        arguments.insert(QStringLiteral("setId"), QVariant::fromValue<qint64>(*map.setId));
    }
    return arguments;
}

void OsuRoomController::analyse(const ::osu::online::OsuMap& map)
{
    if (context_->toolbox == nullptr) {
        return;
    }
    // A map without an id reaches the tool as "null", which it reports as input it cannot read.
    context_->toolbox->setInput(map.id ? core::decimalText(*map.id) : std::string("null"));
    go(QStringLiteral("analysis"));
    context_->toolbox->download(context_->source, context_->analyser);
}

OsuSavedState OsuRoomController::savedState() const
{
    OsuSavedState state = navigation_.state();
    for (const auto& [key, parts] : parts_) {
        const ListPlace place { parts->frame->index(), parts->frame->offset() };
        if (place == ListPlace {}) {
            state.lists.erase(key);
        } else {
            state.lists[key] = place;
        }
    }
    return state;
}

} // namespace osu::ui
