#include "djmax/ui/root/DjmaxRoomController.h"

#include "djmax/ui/root/DjmaxRoomTexts.h"

#include "djmax/ui/chrome/TabBarGesture.h"
#include "djmax/ui/context/DjmaxRoomView.h"
#include "djmax/ui/context/ExportFetch.h"
#include "djmax/ui/context/RoomBackend.h"
#include "djmax/ui/root/ActivityHeartbeat.h"
#include "djmax/ui/root/DjmaxFortuneLink.h"
#include "djmax/ui/root/JacketPreload.h"
#include "djmax/ui/root/NavigationSessions.h"
#include "djmax/ui/root/RoomBanner.h"
#include "djmax/ui/root/RoomTexts.h"
#include "djmax/ui/root/RouteTable.h"

#include "djmax/data/AppData.h"

#include "ui/design/TransientMessages.h"

#include "core/async/MainDispatcher.h"

#include <algorithm>
#include <utility>

namespace djmax::ui {

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

bool registered(const std::vector<std::string>& games, const std::string& game)
{
    return std::find(games.begin(), games.end(), game) != games.end();
}

bool keyMode(int mode)
{
    return mode == 4 || mode == 5 || mode == 6 || mode == 8;
}

::ui::room::RoomPage roomPage(const char* file)
{
    return { QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Djmax/Room/") + QString::fromLatin1(file)), QString() };
}

// The room's own page of every tab and route, which its screens replace with theirs.
::ui::room::RoomPages ownPages()
{
    ::ui::room::RoomPages pages(roomPage("RoutePage.qml"));
    pages.setTabPage(tabs::HOME, roomPage("HomeTab.qml"));
    pages.setTabPage(tabs::LIBRARY, roomPage("LibraryTab.qml"));
    pages.setTabPage(tabs::SCORES, roomPage("ScoresTab.qml"));
    pages.setTabPage(tabs::TOOLBOX, roomPage("ToolboxTab.qml"));
    pages.setTabPage(tabs::MINE, roomPage("MineTab.qml"));
    pages.setRoutePage(QStringLiteral("events"), roomPage("EventsRoutePage.qml"));
    return pages;
}

} // namespace

DjmaxRoomController::DjmaxRoomController(
    Services services, const DjmaxScreens& screens, Options options, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , options_(std::move(options))
    , data_(std::make_unique<AppData>(services_.backend->data().value()))
    , scope_(services_.scope.child())
    , pages_(ownPages())
    , location_(new RoomLocation(this))
    , banner_(new RoomBanner(
          services_.main, [this] { retryRefresh(); }, this))
    , appearance_(new RoomAppearance(data_->preferences, options_.systemDark, this))
    , layout_(new RoomWindowLayout([this] { follow(); }, this))
    , activity_(new RoomActivity([this] { follow(); }, this))
    , requests_(new RoomHostRequests(RoomHostRequests::Actions {
                                         [this] {
                                             navigate([](RoomNavigator& n) {
                                                 n.navigation().game = "djmax";
                                                 n.go("about");
                                             });
                                         },
                                         [this] {
                                             navigate([](RoomNavigator& n) {
                                                 n.navigation().game = "djmax";
                                                 n.navigation().passOrigin = "steam";
                                                 n.go("steam-passes");
                                             });
                                         },
                                     },
          this))
    , heartbeat_(std::make_unique<ActivityHeartbeat>(services_.main, services_.clock, options_.accountActivity))
    // The history's saves run on workers and may outlast the room: they hold the backend.
    , searches_(std::make_unique<SearchHistory>(
          [backend = services_.backend](std::string_view stored) { backend->storeRecentSearches(std::string(stored)); },
          services_.report))
{
    searches_->setPublished(data_->preferences.recentSearches);
    if (!registered(options_.games, "djmax")) {
        options_.games.emplace_back("djmax");
    }
    RoomNavigation initial;
    if (options_.persistent && data_->initialized && registered(options_.games, data_->preferences.lastGame)) {
        initial.game = data_->preferences.lastGame;
    }
    if (data_->initialized && keyMode(data_->preferences.mode)) {
        initial.mode = data_->preferences.mode;
    }
    if (options_.loginTarget && options_.loginTarget->first == "djmax") {
        if (options_.loginTarget->second == "scores") {
            initial.tab = tabs::SCORES;
        } else {
            initial.route = options_.loginTarget->second;
        }
    }
    if (options_.loginTarget && registered(options_.games, options_.loginTarget->first)) {
        initial.game = options_.loginTarget->first;
        gameChosen_ = true;
    }
    std::optional<RoomNavigation> saved;
    if (options_.persistent && options_.sessions != nullptr) {
        saved = options_.sessions->restore(options_.sessionKey);
        if (std::optional<::ui::room::ScreenMemory> kept = options_.sessions->restoreScreens(options_.sessionKey)) {
            memory_ = std::move(*kept);
        }
    }
    if (saved) {
        // A saved game the app no longer offers falls back to the one chosen above.
        if (!registered(options_.games, saved->game)) {
            saved->game = initial.game;
        }
        initial = std::move(*saved);
        gameChosen_ = true;
    }
    navigator_ = RoomNavigator(std::move(initial),
        RoomNavigator::Hooks {
            [this](const std::string& list) { Q_EMIT scrollToTopRequested(text(list)); },
            [this] { Q_EMIT clearFocusRequested(); },
            [this](bool withDetail) { return restorePlace(withDetail); },
        });

    // The screens' pages first: whether the room has a guide decides the view's moves.
    for (const std::shared_ptr<const DjmaxScreen>& screen : screens) {
        screen->fillPages(pages_);
    }
    ::ui::room::RoomView::Moves moves { [this](const QString& route) { go(route); }, [this] { back(); },
        [this](int tab) { selectTab(tab); }, [this](const QString& route) { return hasRoutePage(route); }, {}, {} };
    guide_ = new RoomGuide(
        *data_,
        RoomGuide::Options { options_.guideEnabled, options_.guideOnFirstRun, pages_.guidePage(), options_.sessions,
            options_.sessionKey },
        [this](const ::ui::room::RoomPage& page) { return pageOf(page); }, [this] { followPrompts(); }, this);
    if (guide_->available()) {
        moves.replayGuide = [this] { guide_->replay(); };
        moves.finishGuide = [this] { guide_->finish(); };
    }
    view_ = new DjmaxRoomView(std::move(moves),
        DjmaxRoomView::DjmaxMoves {
            [this](int title, const QString& pattern, const QString& origin, const QString& transition, int mode) {
                open(title, pattern, origin, transition, mode);
            },
            [this](const QString& pattern) { selectPattern(pattern); },
            [this](int mode) { changeMode(mode); },
            [this](const QString& origin) { openPasses(origin); },
            [this](int tab) { showTab(tab); },
            [this] { retryRefresh(); },
            [this] { refreshHome(); },
        },
        this);
    view_->setData(data_.get());
    followView();
    exports_ = new ExportFetch(
        scope_, services_.backend, services_.report,
        [this] { return std::make_pair(static_cast<const AppData*>(data_.get()), navigation().route); }, this);

    if (options_.persistent && options_.fetchJacket) {
        jackets_ = std::make_unique<JacketPreload>(scope_, options_.fetchJacket,
            options_.knownJackets != nullptr ? options_.knownJackets : std::make_shared<JacketPreload::Known>());
        jackets_->follow(JacketPreload::addresses(*data_, options_.archiveBase));
    }
    prompts_ = new RoomPromptsController(RoomPromptsController::Options { options_.persistent, options_.releaseNotes,
                                             options_.passPromptPage, options_.feedbackLink, &services_.links,
                                             [this](const std::string& version) { dismissReleaseNotes(version); } },
        this);
    fortuneLink_ = new DjmaxFortuneLink(
        options_.archiveBase,
        [this](std::int32_t title) { open(title, QString(), QStringLiteral("home"), QStringLiteral("none")); }, this);
    fortuneLink_->follow(*data_);

    context_ = std::make_unique<DjmaxRoomContext>(
        DjmaxRoomContext { { *this, *view_, scope_, services_.clock, services_.messages, services_.links,
                               services_.images, services_.report },
            *view_, services_.backend, *exports_, lists_, memory_, options_.archiveBase, options_.owner });
    for (const std::shared_ptr<const DjmaxScreen>& screen : screens) {
        screens_.emplace_back(screen->id(), QPointer<QObject>(screen->attach(*context_)));
    }

    // A screen's answers (its tab's sub-page, a place saved or put back) changed: the headers, the
    // banner and back read them again.
    connect(view_, &DjmaxRoomView::pagesChanged, this, &DjmaxRoomController::followScreens);
    messages_.emplace(services_.backend->messages().collect());
    messages_->notify(services_.main, [this] { takeMessages(); });
    dataFeed_ = services_.backend->data().subscribe(services_.main, [this](const AppData& next) { onData(next); });
    followPlace();
    follow();
}

DjmaxRoomController::~DjmaxRoomController()
{
    if (options_.persistent && options_.sessions != nullptr) {
        options_.sessions->save(options_.sessionKey, navigation());
    }
    // The screens go first, while the context they were made with lives: each keeps its state in the
    // room's memory as it goes.
    for (auto screen = screens_.rbegin(); screen != screens_.rend(); ++screen) {
        delete screen->second.data();
    }
    screens_.clear();
    if (options_.persistent && options_.sessions != nullptr) {
        options_.sessions->saveScreens(options_.sessionKey, memory_);
    }
    // The messages and data stop first, then whatever still runs for the room.
    messages_.reset();
    dataFeed_.cancel();
    if (homeRefresh_ != nullptr) {
        homeRefresh_->markHome("djmax", false);
    }
    scope_.cancel();
}

account::ui::FortuneLink* DjmaxRoomController::fortuneLink() const
{
    return fortuneLink_;
}

const AppData& DjmaxRoomController::data() const
{
    return *data_;
}

QObject* DjmaxRoomController::screen(const QString& id) const
{
    for (const auto& [name, object] : screens_) {
        if (name == id) {
            return object.data();
        }
    }
    return nullptr;
}

void DjmaxRoomController::onData(const AppData& next)
{
    const bool becameInitialized = next.initialized && !data_->initialized;
    const RoomContent contentBefore = guide_->kind();
    const bool refreshStarted = next.busy && !data_->busy;
    const bool exportPlayerChanged = ExportFetch::exportPlayer(next) != ExportFetch::exportPlayer(*data_)
        || next.preferences.demoMode != data_->preferences.demoMode;
    const bool jacketsChanged = next.catalog != data_->catalog || next.resources != data_->resources;
    const bool searchesChanged = next.preferences.recentSearches != data_->preferences.recentSearches;
    const bool fortuneSongsChanged
        = jacketsChanged || next.preferences.titleLanguage != data_->preferences.titleLanguage;
    *data_ = next;
    if (refreshStarted) {
        banner_->hide();
    }
    if (exportPlayerChanged) {
        exports_->playerChanged();
    }
    if (jacketsChanged && jackets_ != nullptr) {
        jackets_->follow(JacketPreload::addresses(*data_, options_.archiveBase));
    }
    if (searchesChanged) {
        searches_->setPublished(data_->preferences.recentSearches);
    }
    if (fortuneSongsChanged) {
        fortuneLink_->follow(*data_);
    }
    if (becameInitialized) {
        // The stored key mode applies once the stored preferences are there.
        if (keyMode(next.preferences.mode)) {
            navigate([&](RoomNavigator& n) { n.navigation().mode = next.preferences.mode; });
        }
        // A room made before the stored preferences were read opens the last room now, unless
        // the game was chosen meanwhile; it never writes its default over the stored room.
        if (options_.persistent && !gameChosen_ && registered(options_.games, next.preferences.lastGame)) {
            // The stored room opens as it is: nothing to write back.
            openingStoredGame_ = true;
            navigate([&](RoomNavigator& n) { n.navigation().game = next.preferences.lastGame; });
            openingStoredGame_ = false;
        } else if (options_.persistent && next.preferences.lastGame != navigation().game) {
            services_.backend->storeLastGame(navigation().game);
        }
    }
    // The palette goes first: the room's first stored appearance shows at once, since the room
    // only fades between palettes once its data is announced as read.
    appearance_->follow(next.preferences);
    view_->announceData();
    Q_EMIT dataChanged();
    guide_->followData(contentBefore);
    follow();
    answerSongRequest();
}

bool DjmaxRoomController::applyLoginTarget(const QString& game, const QString& page)
{
    const std::string target = game.toStdString();
    if (!registered(options_.games, target)) {
        return false;
    }
    gameChosen_ = true;
    navigate([&](RoomNavigator& n) {
        n.navigation().game = target;
        if (target != "djmax") {
            return;
        }
        if (page == QStringLiteral("scores")) {
            n.navigation().route = "home";
            n.navigation().tab = tabs::SCORES;
        } else {
            n.go(page.toStdString());
        }
    });
    return true;
}

void DjmaxRoomController::switchGame(const QString& game)
{
    const std::string target = game.toStdString();
    if (!registered(options_.games, target)) {
        return;
    }
    gameChosen_ = true;
    navigate([&](RoomNavigator& n) { n.navigation().game = target; });
}

void DjmaxRoomController::reportRoomTab(const QString& game, int tab)
{
    navigate([&](RoomNavigator& n) { n.navigation().sessionTabs[game.toStdString()] = tab; });
}

int DjmaxRoomController::roomTab(const QString& game) const
{
    const auto found = navigation().sessionTabs.find(game.toStdString());
    return found == navigation().sessionTabs.end() ? -1 : found->second;
}

void DjmaxRoomController::requestSong(int title)
{
    songRequest_ = title;
    answerSongRequest();
}

void DjmaxRoomController::answerSongRequest()
{
    // A request waits for the catalog.
    if (!songRequest_ || !data_->catalog) {
        return;
    }
    const std::int32_t title = *songRequest_;
    songRequest_.reset();
    const std::vector<Song>& songs = (*data_->catalog)->songs;
    if (std::any_of(songs.begin(), songs.end(), [title](const Song& song) { return song.title == title; })) {
        navigate([&](RoomNavigator& n) {
            n.navigation().game = "djmax";
            n.open(title, std::nullopt, "home", "none", std::nullopt, layout_->state());
        });
    } else {
        services_.messages.send(DjmaxRoomTexts::songNotInLibrary().toStdString());
    }
    Q_EMIT songConsumed();
}

void DjmaxRoomController::followScreens()
{
    // A screen that answers in the middle of a move (a place put back by back) is heard once the
    // move is done, so no effect sees half of it.
    if (moving_ > 0) {
        screensChanged_ = true;
        return;
    }
    screensChanged_ = false;
    followPlace();
    follow();
    location_->move(place());
}

template <class Change> void DjmaxRoomController::navigate(Change change)
{
    const RoomNavigation before = navigator_.state();
    ++moving_;
    change(navigator_);
    --moving_;
    if (navigator_.state() == before) {
        if (screensChanged_) {
            followScreens();
        }
        return;
    }
    if (navigator_.state().game != before.game) {
        onGameChanged(before.game);
    }
    followView();
    location_->move(place());
    follow();
    if (screensChanged_) {
        followScreens();
    }
}

void DjmaxRoomController::followView()
{
    const RoomNavigation& at = navigation();
    ::ui::room::RoomView::Place place { text(at.route), at.tab, layout_->twoPane(), activity_->resumed() };
    DjmaxRoomView::DjmaxPlace djmax { at.game, at.mode,
        RoomDetail { at.songId, at.pattern, at.origin, at.detailTransition, at.sourceMode, at.sourcePattern } };
    view_->setPlaces(place, djmax);
    followPages();
}

QVariantMap DjmaxRoomController::pageOf(const ::ui::room::RoomPage& page) const
{
    QVariantMap properties;
    properties.insert(QStringLiteral("view"), QVariant::fromValue(view_));
    // The room's own pages read the room; a screen's page reads its screen, never the room.
    if (page.screen.isEmpty()) {
        properties.insert(QStringLiteral("room"), QVariant::fromValue(const_cast<DjmaxRoomController*>(this)));
    } else {
        properties.insert(QStringLiteral("screen"), QVariant::fromValue(screen(page.screen)));
    }
    return { { QStringLiteral("url"), page.url }, { QStringLiteral("properties"), properties } };
}

void DjmaxRoomController::followPages()
{
    const RoomNavigation& at = navigation();
    QVariantMap tabPage;
    if (const std::optional<::ui::room::RoomPage> page = pages_.tabPage(tabs::page(at.tab))) {
        tabPage = pageOf(*page);
    }
    QVariantMap routePage;
    if (at.route != "home") {
        routePage = pageOf(pages_.routePage(text(at.route)));
    }
    // The location takes the place first, so that its pages are announced where the room stands.
    location_->take(place());
    location_->showPages(std::move(tabPage), std::move(routePage));
}

RoomLocation::Place DjmaxRoomController::place() const
{
    // On the tab's page a screen's saved place is a step back too.
    return { navigation(), navigator_.canGoBack() || placeSaved_, placeSaved_, shownScoreTab() };
}

QString DjmaxRoomController::shownScoreTab() const
{
    const QString shown = view_->subPage(tabs::SCORES);
    return shown.isEmpty() ? QStringLiteral("b100") : shown;
}

void DjmaxRoomController::dismissReleaseNotes(const std::string& version)
{
    navigate([&](RoomNavigator& n) { n.navigation().dismissedNotes = version; });
    services_.backend->storeAnnounced(version);
}

void DjmaxRoomController::onGameChanged(const std::string& before)
{
    Q_UNUSED(before);
    // The last room is remembered only once the stored preferences were read, so a start never
    // overwrites them with the default.
    if (options_.persistent && data_->initialized && !openingStoredGame_) {
        services_.backend->storeLastGame(navigation().game);
    }
}

bool DjmaxRoomController::hasRoutePage(const QString& route) const
{
    return pages_.hasRoutePage(route);
}

bool DjmaxRoomController::initialized() const
{
    return data_->initialized;
}

QString DjmaxRoomController::playerLine() const
{
    return text(texts::playerLine(*data_));
}

QString DjmaxRoomController::catalogLine() const
{
    return text(texts::catalogLine(*data_));
}

void DjmaxRoomController::openPasses(const QString& origin)
{
    navigate([&](RoomNavigator& n) {
        n.navigation().passOrigin = origin.toStdString();
        n.go("steam-passes");
    });
}

void DjmaxRoomController::go(const QString& page)
{
    navigate([&](RoomNavigator& n) { n.go(page.toStdString()); });
}

void DjmaxRoomController::open(
    int title, const QString& pattern, const QString& origin, const QString& transition, int mode)
{
    navigate([&](RoomNavigator& n) {
        n.open(title, pattern.isEmpty() ? std::nullopt : std::optional<std::string>(pattern.toStdString()),
            origin.toStdString(), transition.toStdString(),
            keyMode(mode) ? std::optional<std::int32_t>(mode) : std::nullopt, layout_->state());
    });
}

void DjmaxRoomController::selectPattern(const QString& pattern)
{
    navigate([&](RoomNavigator& n) { n.navigation().pattern = pattern.toStdString(); });
}

void DjmaxRoomController::showTab(int tab)
{
    Q_EMIT clearFocusRequested();
    navigate([tab](RoomNavigator& n) {
        RoomNavigation& at = n.navigation();
        at.detailTransition = "none";
        at.route = "home";
        at.tab = tab;
    });
    // From the tab's own page the navigation may not move at all.
    followPlace();
}

void DjmaxRoomController::back()
{
    navigate([](RoomNavigator& n) { n.back(); });
    // A place put back without moving the navigation still changes what back offers.
    followPlace();
}

void DjmaxRoomController::selectTab(int tab)
{
    navigate([&](RoomNavigator& n) { n.selectTab(tab, layout_->state()); });
    followPlace();
}

void DjmaxRoomController::selectTabAt(int position)
{
    if (position >= 0 && position < static_cast<int>(TAB_ORDER.size())) {
        selectTab(TAB_ORDER.at(static_cast<std::size_t>(position)));
    }
}

void DjmaxRoomController::showTabAt(int position)
{
    if (position >= 0 && position < static_cast<int>(TAB_ORDER.size())) {
        const std::int32_t tab = TAB_ORDER.at(static_cast<std::size_t>(position));
        navigate([&](RoomNavigator& n) { n.showTab(tab, layout_->state()); });
        followPlace();
    }
}

void DjmaxRoomController::changeMode(int mode)
{
    if (!keyMode(mode)) {
        return;
    }
    navigate([&](RoomNavigator& n) { n.navigation().mode = mode; });
    services_.backend->storeMode(mode);
}

bool DjmaxRoomController::restorePlace(bool withDetail)
{
    std::optional<ReturnDetail> detail;
    if (!view_->restorePlace(withDetail, detail)) {
        return false;
    }
    if (withDetail && detail) {
        RoomNavigation& at = navigator_.navigation();
        at.tab = detail->tab;
        at.songId = detail->detail.songId;
        at.pattern = detail->detail.pattern;
        at.mode = detail->mode;
        at.sourceMode = detail->detail.sourceMode;
        at.sourcePattern = detail->detail.sourcePattern;
        at.origin = detail->detail.origin;
        at.detailTransition = detail->detail.transition;
        at.route = "detail";
    }
    return true;
}

void DjmaxRoomController::followPlace()
{
    if (view_->placeSaved() != placeSaved_) {
        placeSaved_ = view_->placeSaved();
        location_->move(place());
    }
}

void DjmaxRoomController::setAliases(Shared<SongAliases> aliases)
{
    view_->setAliases(std::move(aliases));
}

} // namespace djmax::ui
