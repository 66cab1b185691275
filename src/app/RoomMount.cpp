#include "app/RoomMount.h"

#include "account/AccountAccess.h"
#include "account/AccountAccessState.h"
#include "account/AccountService.h"
#include "account/backup/BackupJournal.h"
#include "account/community/CommunityAccount.h"
#include "account/community/PublicAliases.h"
#include "account/gamebackup/GameBackup.h"
#include "account/gamebackup/GameBackupSlot.h"
#include "account/hub/EventReference.h"
#include "account/hub/OsuRequestRelay.h"
#include "account/hub/RoomsBackup.h"
#include "account/hub/RoomsCommunity.h"
#include "account/hub/RoomsGates.h"
#include "account/hub/RoomsInbox.h"
#include "account/inbox/desktop/EncryptedInboxStore.h"
#include "account/site/CommunitySite.h"
#include "account/ui/community/CommunityPanels.h"
#include "account/ui/events/EventsRoom.h"
#include "account/ui/inbox/InboxRoom.h"
#include "account/ui/lobby/LobbyRoom.h"
#include "account/ui/signin/SignInUi.h"
#include "account/ui/site/CommunityBrowserSession.h"
#include "account/ui/site/CommunityRoom.h"
#include "account/upload/desktop/DesktopEventPhotoSource.h"
#include "app/Application.h"
#include "app/RoomNoticeFeed.h"
#include "app/UserGameGraph.h"
#include "core/AboutLinks.h"
#include "core/AppDirectories.h"
#include "core/ApplicationIdentity.h"
#include "core/AuthorAvatarStore.h"
#include "core/DesktopAppUpdates.h"
#include "core/ReleaseNotes.h"
#include "core/ServiceOrigin.h"
#include "core/async/Clock.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/data/DataTexts.h"
#include "djmax/data/PreferenceRules.h"
#include "djmax/data/Repository.h"
#include "djmax/data/ResourceRoot.h"
#include "djmax/ui/personal/RepositoryPersonalBackend.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/HomeRefreshUi.h"
#include "djmax/ui/root/NavigationSessions.h"
#include "djmax/ui/root/RepositoryRoomBackend.h"
#include "djmax/ui/share/QqAvatars.h"
#include "games/RegisteredGames.h"
#include "osu/data/AccountDataDirectory.h"
#include "osu/data/FileHistoryStorage.h"
#include "osu/data/OsuSite.h"
#include "osu/data/OsuWebSource.h"
#include "osu/engine/LateAnalyser.h"
#include "osu/engine/OsuSession.h"
#include "osu/online/OsuOnlineStack.h"
#include "osu/ui/root/OsuRoomSessions.h"
#include "ui/design/PlatformUi.h"
#include "ui/design/TransientMessages.h"
#include "ui/platform/DesktopClipboard.h"
#include "ui/platform/DesktopLinks.h"
#include "ui/room/OverlayRoom.h"
#include "ui/room/RoomPages.h"
#include "ui/room/ScreenWork.h"

#include <QGuiApplication>
#include <QQmlEngine>

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace app {

namespace {

constexpr const char* GUEST_UID = "guest";

// Entering a game room is reported for the signed-in account that owns the graph, and then asks
// the account's backup worker, if it has one, for a synchronisation.
std::function<void(const std::string&)> activityReport(
    Application& application, const std::shared_ptr<UserGameGraph>& graph)
{
    std::optional<account::AccountUser> owner;
    if (graph->uid() != GUEST_UID) {
        owner = account::AccountUser { graph->uid(), {} };
    }
    return [&application, owner, weak = std::weak_ptr(graph)](const std::string& game) {
        application.scope().launch(core::Dispatchers::io(), [&application, owner, game, weak] {
            account::AccountService& service = application.accountService();
            if (!account::hub::reportGameEntry(service, owner, service.access().state().value(), game)) {
                return;
            }
            if (const std::shared_ptr<UserGameGraph> entered = weak.lock()) {
                if (const auto worker = entered->backup().current()) {
                    worker->sync();
                }
            }
        });
    };
}

} // namespace

RoomMount::RoomMount(QObject* parent)
    : QObject(parent)
    , sessions_(std::make_shared<djmax::ui::NavigationSessions>())
    , releaseVersion_(core::ApplicationIdentity::fromContext().versionName)
    , osuSessions_(std::make_shared<osu::ui::OsuRoomSessions>())
{
    if (qGuiApp != nullptr) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive && community_) {
                community_->foreground();
            }
        });
    }
}

RoomMount::~RoomMount()
{
    if (application_ != nullptr && browserSession_) {
        application_->accountService().setBrowserSessionReset(nullptr);
    }
}

RoomMount* RoomMount::of(QQmlEngine& engine)
{
    auto* found = engine.findChild<RoomMount*>(QString(), Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        found = new RoomMount(&engine);
    }
    return found;
}

RoomMount* RoomMount::create(QQmlEngine* engine, QJSEngine* script)
{
    Q_UNUSED(script);
    RoomMount* mount = of(*engine);
    QQmlEngine::setObjectOwnership(mount, QQmlEngine::CppOwnership);
    return mount;
}

account::ui::personal::PersonalServices RoomMount::personalServices()
{
    return { std::make_shared<djmax::ui::RepositoryPersonalBackend>(graph_->repository(), personalAvatars()),
        supplies_.archiveBase, aboutServicesOf(*application_) };
}

void RoomMount::start(Application& application, design::TransientMessages& messages)
{
    if (started_) {
        return;
    }
    started_ = true;
    application_ = &application;
    messages_ = &messages;
    if (supplies_.osuScreens) {
        osuScreens_ = supplies_.osuScreens(*this, application);
        osuPages_ = osuRoomPages(osuScreens_);
    }
    links_ = std::make_unique<ui::DesktopLinks>(messages);
    browserSession_ = std::make_unique<account::ui::site::CommunityBrowserSession>();
    application.accountService().setBrowserSessionReset(browserSession_.get());
    if (supplies_.screens.avatars.expired()) {
        try {
            supplies_.screens.avatars = application.qqAvatars();
        } catch (const std::exception&) {
            // No avatar folder or a malformed avatar host: the exports are drawn without the avatar.
        }
    }
    if (!supplies_.screens.personal) {
        supplies_.screens.personal = [this](djmax::ui::DjmaxRoomContext&) { return personalServices(); };
    }
    screens_ = djmaxRoomScreens(supplies_.screens);
    ::ui::room::RoomPages pages({ QUrl(), QString() });
    for (const auto& screen : screens_) {
        screen->fillPages(pages);
    }
    passFeed_ = application.passOpenRequests().subscribe(core::Dispatchers::main(), [this](std::int64_t count) {
        passRequest_ = count;
        handRequests();
    });
    // The about page opens on an activation only once a screen has put one in place.
    if (supplies_.openRequests != nullptr && pages.hasRoutePage(QStringLiteral("about"))) {
        openFeed_ = supplies_.openRequests->subscribe(core::Dispatchers::main(), [this](std::int64_t count) {
            openRequest_ = count;
            handRequests();
        });
    }
}

void RoomMount::handRequests()
{
    if (!room_) {
        return;
    }
    // A new room starts at zero: it gets only what no room acted on yet, so a reminder opened once
    // does not bring the season list back at every switch of account.
    if (openRequest_ > openHanded_) {
        openHanded_ = openRequest_;
        room_->requests()->setOpenRequest(openRequest_);
    }
    if (passRequest_ > passHanded_) {
        passHanded_ = passRequest_;
        room_->requests()->setPassRequest(passRequest_);
    }
}

QString RoomMount::session() const
{
    return graph_ ? QString::fromStdString(graph_->session()) : QString();
}

void RoomMount::setSession(const QString& session)
{
    if (application_ == nullptr || session == this->session()) {
        return;
    }
    unmount();
    const std::shared_ptr<UserGameGraph> open = application_->currentGraph();
    if (!session.isEmpty() && open != nullptr && QString::fromStdString(open->session()) == session) {
        mount(open);
    }
}

void RoomMount::setLoginTarget(const QStringList& target)
{
    if (target == loginTarget_) {
        return;
    }
    loginTarget_ = target;
    Q_EMIT loginTargetChanged();
    roomTarget_.reset();
    if (loginTarget_.size() != 2) {
        target_.reset();
        return;
    }
    const account::hub::GameLoginTarget asked { loginTarget_[0].toStdString(), loginTarget_[1].toStdString() };
    target_ = account::hub::roomsLoginTarget(asked);
    if (target_ != asked) {
        // A community room's page: the room opens itself, and the game room shows its home.
        roomTarget_ = asked;
    }
    // The session that the same sign-in brings may change right after: the room it makes takes the
    // target as it starts, and the room on screen only gets what that one left.
    QMetaObject::invokeMethod(this, &RoomMount::handLoginTarget, Qt::QueuedConnection);
}

bool RoomMount::takeLoginTarget()
{
    if (!target_ || target_->handled || target_->game != "djmax") {
        return false;
    }
    target_->handled = true;
    return true;
}

void RoomMount::handLoginTarget()
{
    handRoomTarget();
    if (room_ && takeLoginTarget()) {
        room_->applyLoginTarget(QString::fromStdString(target_->game), QString::fromStdString(target_->page));
    }
    if (!room_ || !target_ || target_->handled || target_->game != "osu") {
        return;
    }
    // The osu! room open now takes the target; otherwise the DJMAX room shows the osu! room, which
    // takes it as it is made.
    if (osuRoom_) {
        osuRoom_->takeLoginTarget();
    } else {
        room_->switchGame(QStringLiteral("osu"));
    }
}

std::optional<osu::ui::LoginTarget> RoomMount::takeOsuTarget()
{
    if (!target_ || target_->handled || target_->game != "osu") {
        return std::nullopt;
    }
    target_->handled = true;
    return osu::ui::LoginTarget { target_->game, target_->page };
}

void RoomMount::followGame()
{
    // The room being made reports its tab to the DJMAX room, which announces a change again.
    if (mountingOsu_) {
        return;
    }
    const bool osuShown = room_ && room_->location()->game() == QStringLiteral("osu");
    if (osuShown && !osuRoom_) {
        mountOsu();
    } else if (!osuShown && osuRoom_) {
        unmountOsu();
    }
}

void RoomMount::mountOsu()
{
    if (osuPages_ == nullptr || !graph_) {
        return;
    }
    djmax::Repository& repository = graph_->repository();
    std::shared_ptr<osu::HistoryStorage> history = application_->osuSession().history();
    if (history == nullptr) {
        try {
            history = std::make_shared<osu::FileHistoryStorage>(osu::accountDataDirectory(repository.storageId()));
        } catch (const std::exception&) {
            // No data directory for the space: the analyses of this run are not kept.
            application_->failureHandler()(std::current_exception());
        }
    }
    const djmax::ResourceRoot& resources = application_->resources();
    osu::ui::OsuRoomController::Services services { graph_->scope(), graph_->scope().clock(), *messages_, *links_,
        application_->imageLoaders(), application_->failureHandler(), graph_->uid() == GUEST_UID,
        repository.storageId(), &osuProfile_, application_->osuSession().toolbox(), std::move(history),
        [&resources](std::string_view path) {
            const core::Bytes bytes = resources.read(path);
            return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        } };
    // The session's stand-ins (tests) come first; else the engine that loads with the toolbox page.
    osu::engine::OsuSession& session = application_->osuSession();
    services.analyser = session.analyser();
    if (services.analyser == nullptr) {
        if (osuEngine_ == nullptr) {
            osuEngine_ = std::make_shared<osu::engine::LateAnalyser>();
        }
        services.analyser = osuEngine_;
        services.lateEngine = osuEngine_;
    }
    services.source = session.source();
    if (services.source == nullptr) {
        if (osuSource_ == nullptr) {
            osuSource_ = std::make_shared<osu::OsuWebSource>(
                osu::OsuWebSource::defaultClient(), osu::OsuSite::fromEnvironment());
        }
        services.source = osuSource_;
    }
    services.fileChooser = supplies_.fileChooser;
    services.online = rememberOsuOnline();
    services.owner = graph_->uid();
    const int remembered = room_->roomTab(QStringLiteral("osu"));
    QPointer<djmax::ui::DjmaxRoomController> room = room_.get();
    QPointer<djmax::ui::HomeRefreshUi> refresh = room_->homeRefresh();
    osu::ui::OsuRoomController::Options options;
    options.sessionKey = graph_->session();
    options.pages = osuPages_;
    options.screens = osuScreens_;
    options.sessions = osuSessions_;
    options.startSection = remembered >= 0 ? remembered : 6;
    // The host keeps the room's tab through a switch to another room and back.
    options.onSection = [room](int section) {
        if (room != nullptr) {
            room->reportRoomTab(QStringLiteral("osu"), section);
        }
    };
    options.takeLoginTarget = [this] { return takeOsuTarget(); };
    if (refresh != nullptr) {
        options.markHome = [refresh](bool showing) {
            if (refresh != nullptr) {
                refresh->markHome("osu", showing);
            }
        };
        options.enterFirstHome = [refresh] {
            if (refresh != nullptr) {
                refresh->enterFirstHome("osu");
            }
        };
        options.refreshHome = [refresh] {
            if (refresh != nullptr) {
                refresh->refresh("osu");
            }
        };
    }
    mountingOsu_ = true;
    osuRoom_ = std::make_unique<osu::ui::OsuRoomController>(std::move(services), std::move(options));
    mountingOsu_ = false;
    QQmlEngine::setObjectOwnership(osuRoom_.get(), QQmlEngine::CppOwnership);
    if (refresh != nullptr) {
        const auto feed = [refresh, osu = osuRoom_.get()] {
            const bool ours = refresh->resultGame() == QStringLiteral("osu") && refresh->messageText().has_value();
            osu->setHomeRefresh(refresh->work()->busy(), ours ? refresh->messageText() : std::nullopt);
        };
        connect(refresh, &djmax::ui::HomeRefreshUi::changed, osuRoom_.get(), feed);
        feed();
    }
    Q_EMIT osuRoomChanged();
}

std::shared_ptr<osu::online::OsuOnline> RoomMount::rememberOsuOnline()
{
    osu::online::OsuOnlineStack* stack = application_->osuSession().online();
    const bool signedIn = graph_->uid() != GUEST_UID;
    const bool allowed = application_->accountService().access().state().value().allows("game.osu");
    osuEnabled_ = signedIn && allowed;
    if (stack == nullptr) {
        return nullptr;
    }
    if (signedIn && osuRelay_ == nullptr) {
        osuRelay_ = std::make_shared<account::hub::OsuRequestRelay>(application_->accountService(), graph_->uid());
    }
    try {
        return stack->remember(graph_->repository().storageId(), signedIn, allowed, osuRelay_);
    } catch (const std::exception&) {
        // No data directory for the space: the room goes without its online pages.
        application_->failureHandler()(std::current_exception());
        return nullptr;
    }
}

void RoomMount::followOsuAccess(const account::AccountAccessState& access)
{
    if (!osuRoom_ || !graph_ || graph_->uid() == GUEST_UID || access.allows("game.osu") == osuEnabled_) {
        return;
    }
    // The pages hold the room a little longer: it hands where it stood to the one made now.
    osuRoom_->retire();
    unmountOsu();
    mountOsu();
}

void RoomMount::unmountOsu()
{
    std::unique_ptr<osu::ui::OsuRoomController> old = std::move(osuRoom_);
    if (!old) {
        return;
    }
    Q_EMIT osuRoomChanged();
    // The pages let go of the room first.
    old.release()->deleteLater();
}

account::ui::inbox::InboxRoom* RoomMount::inbox() const
{
    return inboxRoom_.data();
}

void RoomMount::mountInbox()
{
    if (!clipboard_) {
        clipboard_ = std::make_unique<ui::DesktopClipboard>();
    }
    core::KeychainStore& keychain = application_->keychain();
    // The owner's community account (none for the guest) has the unread count the inbox keeps.
    inbox_ = std::make_unique<account::hub::RoomsInbox>(account::hub::RoomsInbox::Collaborators { communityAccount(),
        [&keychain](
            const std::string& uid) { return std::make_unique<account::inbox::EncryptedInboxStore>(keychain, uid); },
        graph_->scope(), application_->failureHandler() });
    inboxRoom_ = new account::ui::inbox::InboxRoom(inbox_->session(), *clipboard_, *messages_, room_.get());
    QQmlEngine::setObjectOwnership(inboxRoom_.data(), QQmlEngine::CppOwnership);
    // The song of a message opens in the DJMAX room, once.
    connect(inboxRoom_.data(), &account::ui::inbox::InboxRoom::songRequested, room_.get(),
        [room = room_.get()](int song) { room->requestSong(song); });
}

account::ui::lobby::LobbyRoom* RoomMount::lobby() const
{
    return lobbyRoom_.data();
}

void RoomMount::mountLobby()
{
    std::optional<std::string> owner;
    if (graph_->uid() != GUEST_UID) {
        owner = graph_->uid();
    }
    account::AccountService& service = application_->accountService();
    lobbyRoom_ = new account::ui::lobby::LobbyRoom(
        service, owner, graph_->scope(), application_->failureHandler(), *clipboard_, *messages_, room_.get());
    QQmlEngine::setObjectOwnership(lobbyRoom_.data(), QQmlEngine::CppOwnership);
    lobbyAccessFeed_ = service.access().state().subscribe(
        core::Dispatchers::main(), [this](const account::AccountAccessState& access) {
            if (lobbyRoom_) {
                lobbyRoom_->setAllowed(access.allows("lobby.use"));
            }
            if (siteRoom_) {
                siteRoom_->setAllowed(access.allows("community.use"));
            }
            // The cached switches come first and the service's after: the events forms follow both.
            if (eventsRoom_) {
                eventsRoom_->setCanParticipate(access.allows("events.participate"));
            }
        });
}

account::ui::site::CommunityRoom* RoomMount::site() const
{
    return siteRoom_.data();
}

void RoomMount::mountSite()
{
    std::optional<std::string> owner;
    if (graph_->uid() != GUEST_UID) {
        owner = graph_->uid();
    }
    account::AccountService& service = application_->accountService();
    siteRoom_ = new account::ui::site::CommunityRoom(
        account::ui::site::CommunityRoom::Services { service, *browserSession_, *links_, graph_->scope(),
            account::site::CommunitySite::fromEnvironment(), core::extraCaFileFromEnvironment().value_or(""),
            application_->failureHandler() },
        owner, room_.get());
    QQmlEngine::setObjectOwnership(siteRoom_.data(), QQmlEngine::CppOwnership);
}

void RoomMount::handRoomTarget()
{
    if (!roomTarget_ || roomTarget_->handled) {
        return;
    }
    // A room opened from a sign-in closes only the rooms inside it.
    const QList<ui::room::OverlayRoom*>& rooms = overlays_;
    const QString page = QString::fromStdString(roomTarget_->page);
    const auto asked = std::find_if(
        rooms.begin(), rooms.end(), [&page](const ui::room::OverlayRoom* room) { return room->name() == page; });
    if (asked == rooms.end() || !(*asked)->signedIn()) {
        return;
    }
    roomTarget_->handled = true;
    for (auto inner = std::next(asked); inner != rooms.end(); ++inner) {
        (*inner)->closeRoom();
    }
    if (*asked == lobbyRoom_.data()) {
        lobbyRoom_->setGame(QString::fromStdString(roomTarget_->game));
    }
    (*asked)->openRoom();
}

QQmlListProperty<ui::room::OverlayRoom> RoomMount::overlayList()
{
    return { this, &overlays_ };
}

account::ui::events::EventsRoom* RoomMount::events() const
{
    return eventsRoom_.data();
}

void RoomMount::mountEvents()
{
    account::AccountService& service = application_->accountService();
    std::optional<account::AccountUser> user;
    if (const std::optional<account::AccountUser>& signedIn = service.state().value().user;
        graph_->uid() != GUEST_UID && signedIn && signedIn->id == graph_->uid()) {
        user = signedIn;
    }
    const bool participate = service.access().state().value().allows("events.participate");
    djmax::Repository* repository = &graph_->repository();
    if (!eventPhotos_ && supplies_.fileChooser != nullptr) {
        eventPhotos_ = std::make_unique<account::upload::DesktopEventPhotoSource>(*supplies_.fileChooser);
    }
    eventsRoom_ = new account::ui::events::EventsRoom(
        { service, user, participate, graph_->scope(), *clipboard_, [repository] { repository->refresh(true); },
            application_->failureHandler(), eventPhotos_.get() },
        room_.get());
    QQmlEngine::setObjectOwnership(eventsRoom_.data(), QQmlEngine::CppOwnership);
    // The room's references follow the stored snapshots and the demo mode, worked out off Main.
    eventsWork_ = std::make_unique<ui::room::ScreenWork>(
        graph_->scope(), ui::room::FailureTexts {}, application_->failureHandler());
    eventsFeed_ = repository->data().subscribe(core::Dispatchers::main(), [this](const djmax::AppData& data) {
        if (data.snapshots == eventSnapshots_ && data.preferences.demoMode == eventDemo_ && eventsComputed_) {
            return;
        }
        eventSnapshots_ = data.snapshots;
        eventDemo_ = data.preferences.demoMode;
        eventsComputed_ = true;
        // A newer computation drops the outcome of the one it replaces.
        eventsWork_->start(
            [snapshots = data.snapshots, demo = data.preferences.demoMode] {
                return account::hub::eventReferences(snapshots, demo);
            },
            [this](auto references) {
                if (eventsRoom_) {
                    eventsRoom_->setReferences(std::move(references));
                }
            },
            core::Dispatchers::compute());
    });
}

void RoomMount::unmount()
{
    overlays_.clear();
    lobbyAccessFeed_.cancel();
    eventsFeed_.cancel();
    eventsWork_.reset();
    eventSnapshots_.clear();
    eventsComputed_ = false;
    inbox_.reset();
    aliasesFeed_.cancel();
    allowedFeed_.cancel();
    community_.reset();
    backup_.reset();
    if (auto* engine = qobject_cast<QQmlEngine*>(parent())) {
        account::ui::SignInUi::of(*engine)->setBackupWorker(nullptr);
    }
    unmountOsu();
    accessFeed_.cancel();
    osuRelay_.reset();
    profileFeed_.cancel();
    demoFeed_.cancel();
    demoChecked_ = false;
    std::unique_ptr<djmax::ui::DjmaxRoomController> old = std::move(room_);
    std::shared_ptr<UserGameGraph> oldGraph = std::move(graph_);
    Q_EMIT roomChanged();
    if (old) {
        // The screens let go of the room first; its graph lives until the room has gone.
        QObject::connect(old.get(), &QObject::destroyed, [oldGraph] {});
        old.release()->deleteLater();
    }
}

void RoomMount::mount(std::shared_ptr<UserGameGraph> graph)
{
    djmax::Repository& repository = graph->repository();
    const core::Scope::FailureHandler report = application_->failureHandler();
    auto backend = std::make_shared<djmax::ui::RepositoryRoomBackend>(repository, graph->scope(), *messages_, report);
    graph_ = std::move(graph);
    std::optional<std::pair<std::string, std::string>> target;
    if (takeLoginTarget()) {
        target.emplace(target_->game, target_->page);
    } else if (target_ && !target_->handled && target_->game == "osu" && osuPages_ != nullptr) {
        // The DJMAX room opens on the osu! room, whose making takes the target and its page.
        target.emplace(target_->game, target_->page);
    }
    std::vector<std::string> games;
    for (const games::GameDefinition& game : games::registeredGames().games()) {
        // A game is offered only with a room to show it.
        if (game.id() == "djmax" || (game.id() == "osu" && osuPages_ != nullptr)) {
            games.push_back(game.id());
        }
    }
    djmax::ui::DjmaxRoomController::Options options { graph_->session(), std::move(games), true,
        activityReport(*application_, graph_), sessions_, supplies_.fetchJacket, supplies_.archiveBase,
        std::move(target) };
    if (const core::ReleaseNotes* notes = core::releaseNotesFor(releaseVersion_)) {
        options.releaseNotes = *notes;
    }
    options.passPromptPage = "qrc:/qt/qml/Scorvane/Steam/PassNotificationPrompt.qml";
    options.feedbackLink = core::AboutLinks::fromBuild().feedbackGroup;
    options.guideEnabled = true;
    // Each new data space sees the first-run guide once, until it is finished there.
    options.guideOnFirstRun = true;
    options.owner = graph_->uid();
    options.knownJackets = knownJackets_;
    if (auto* engine = qobject_cast<QQmlEngine*>(parent())) {
        options.systemDark = design::PlatformUi::of(*engine)->systemDark();
    }
    room_ = std::make_unique<djmax::ui::DjmaxRoomController>(
        djmax::ui::DjmaxRoomController::Services { std::move(backend), core::Dispatchers::main(),
            graph_->scope().clock(), graph_->scope(), *messages_, *links_, application_->imageLoaders(), report },
        screens_, std::move(options));
    QQmlEngine::setObjectOwnership(room_.get(), QQmlEngine::CppOwnership);
    room_->setUpdatePrompt(new djmax::ui::UpdatePromptController(application_->updates(), *links_, room_.get()));
    new RoomNoticeFeed(*room_, application_->notices());
    mountBackup();
    mountCommunity();
    mountInbox();
    mountSite();
    mountLobby();
    mountEvents();
    overlays_ = { lobbyRoom_.data(), siteRoom_.data(), inboxRoom_.data(), eventsRoom_.data() };
    mountHomeRefresh();
    handRequests();
    // The osu! room reads the space's local profile as it changes.
    profileFeed_ = repository.data().subscribe(core::Dispatchers::main(), [this](const djmax::AppData& data) {
        osuProfile_.set({ data.preferences.profileName, data.preferences.qq });
    });
    connect(room_->location(), &djmax::ui::RoomLocation::navigationChanged, this, &RoomMount::followGame);
    followGame();
    accessFeed_ = application_->accountService().access().state().subscribe(
        core::Dispatchers::main(), [this](const account::AccountAccessState& access) { followOsuAccess(access); });
    // A guest who never chose a player sees the demo records rather than an empty room; decided
    // once, when the stored preferences have been read.
    demoFeed_ = repository.data().subscribe(core::Dispatchers::main(), [this](const djmax::AppData& data) {
        if (demoChecked_ || !data.initialized || graph_->uid() != GUEST_UID) {
            return;
        }
        demoChecked_ = true;
        if (data.preferences.demoMode || !data.preferences.nickname.empty()) {
            return;
        }
        std::shared_ptr<UserGameGraph> owner = graph_;
        ::ui::room::launchAndForget(owner->scope(), *messages_, std::string(djmax::texts::kDemoNotOpened),
            application_->failureHandler(),
            [owner] { owner->repository().configure("nickname", std::string(djmax::texts::kDemoModeNickname)); });
    });
    Q_EMIT roomChanged();
    handRoomTarget();
}

djmax::ui::RepositoryPersonalBackend::Avatars RoomMount::personalAvatars() const
{
    // The local profile's avatars are the players' QQ avatars; without their folder the pages show
    // the person mark.
    std::weak_ptr<djmax::ui::QqAvatars> weak = supplies_.screens.avatars;
    if (weak.expired()) {
        return {};
    }
    return { [weak](const std::string& qq) -> std::shared_ptr<core::AuthorAvatarStore> {
                std::shared_ptr<djmax::ui::QqAvatars> avatars = weak.lock();
                if (avatars == nullptr) {
                    return nullptr;
                }
                try {
                    return avatars->store(qq);
                } catch (const std::exception&) {
                    return nullptr;
                }
            },
        [weak](const std::string& qq) {
            std::shared_ptr<djmax::ui::QqAvatars> avatars = weak.lock();
            return avatars != nullptr && avatars->forget(qq);
        } };
}

void RoomMount::mountHomeRefresh()
{
    if (!supplies_.publicChecks) {
        return;
    }
    Application* application = application_;
    // One per opening of the graph; it goes with the room, while the graph its tasks run in lives.
    account::hub::PublicChecks checks = supplies_.publicChecks(*application, graph_);
    if (community_) {
        community_->fillChecks(checks);
    }
    auto* refresh = new djmax::ui::HomeRefreshUi(graph_->scope(), core::Dispatchers::main(),
        djmax::ui::HomeRefreshUi::Host {
            [checks = std::move(checks)](bool firstEntry) { return checks.run(firstEntry); },
            [application] { return application->homeStartup().claim(); },
            [application] { application->updates().announceAvailable(); } },
        application->failureHandler(), room_.get());
    room_->setHomeRefresh(refresh);
}

void RoomMount::mountBackup()
{
    if (graph_->uid() == GUEST_UID) {
        return;
    }
    std::string journal;
    try {
        journal = account::backup::backupJournalPath(core::appDataDirectory(), graph_->uid());
    } catch (const std::exception& failure) {
        // No data folder for the journal: this account's data stays on the device alone.
        qWarning("The cloud backup is unavailable: %s", failure.what());
        return;
    }
    std::shared_ptr<djmax::ui::QqAvatars> avatars;
    try {
        avatars = application_->qqAvatars();
    } catch (const std::exception&) {
        // No avatar folder or a malformed avatar host: no cached avatar to forget either.
    }
    backup_ = std::make_unique<account::hub::RoomsBackup>(account::hub::RoomsBackup::Collaborators {
        application_->accountService(), graph_->uid(), graph_->repository(), graph_->scope(), graph_->backup(),
        [avatars](const std::string& qq) {
            if (avatars != nullptr && djmax::isQqNumber(qq)) {
                static_cast<void>(avatars->forget(qq));
            }
        },
        journal, core::Dispatchers::main() });
    // The account panel's card follows the worker the graph keeps, which lives as long as the graph.
    if (auto* engine = qobject_cast<QQmlEngine*>(parent())) {
        account::ui::SignInUi::of(*engine)->setBackupWorker(
            std::shared_ptr<const account::ui::SignInUi::BackupWorker>(graph_, &graph_->backup().worker()));
    }
}

account::ui::community::CommunityPanels* RoomMount::community() const
{
    return panels_.data();
}

std::shared_ptr<account::community::CommunityAccount> RoomMount::communityAccount() const
{
    return community_ ? community_->account() : nullptr;
}

void RoomMount::setForeground(bool foreground)
{
    if (foreground == foreground_) {
        return;
    }
    foreground_ = foreground;
    Q_EMIT foregroundChanged();
    if (foreground_ && community_) {
        community_->foreground();
    }
}

void RoomMount::mountCommunity()
{
    std::optional<std::string> owner;
    if (graph_->uid() != GUEST_UID) {
        owner = graph_->uid();
    }
    djmax::Repository& repository = graph_->repository();
    account::AccountService& service = application_->accountService();
    account::community::PublicAliases& aliases = application_->publicAliases();
    community_ = std::make_unique<account::hub::RoomsCommunity>(
        account::hub::RoomsCommunity::Collaborators { service, aliases, owner, repository.data(),
            { [&repository] { return repository.data().value().preferences.profileName; },
                [&repository](std::string_view expected, std::string_view value) {
                    repository.prefs().restoreProfileName(expected, value);
                } },
            graph_->scope(), graph_->scope().clock(), core::Dispatchers::main() });
    panels_ = new account::ui::community::CommunityPanels(
        { aliases, community_->account(), community_->nameSync(), graph_->scope(), core::Dispatchers::main(),
            *messages_, application_->failureHandler() },
        room_.get());
    QQmlEngine::setObjectOwnership(panels_.data(), QQmlEngine::CppOwnership);
    // New alias requests follow the owner's DJMAX switch; the guest's panel asks for a sign-in anyway.
    std::optional<account::AccountUser> user;
    if (owner) {
        user = account::AccountUser { *owner, {} };
    }
    allowedFeed_ = service.access().state().subscribe(
        core::Dispatchers::main(), [this, user](const account::AccountAccessState& access) {
            if (panels_ != nullptr) {
                panels_->setAllowed(account::hub::roomsAllow(user, access, "game.djmax"));
            }
        });
    // The room's searches read the dictionary in a map of their own, made again only when the
    // aliases themselves changed (not the dictionary's busy flag or error).
    aliasesFeed_ = aliases.state().subscribe(core::Dispatchers::main(),
        [this, shown = std::shared_ptr<const account::community::AliasMap>()](
            const account::community::PublicAliasState& state) mutable {
            if (state.aliases == shown || !room_) {
                return;
            }
            shown = state.aliases;
            djmax::ui::SongAliases map;
            map.reserve(shown->size());
            for (const auto& [song, names] : *shown) {
                map.emplace(song, names);
            }
            room_->setAliases(djmax::Shared<djmax::ui::SongAliases>(std::move(map)));
        });
}

} // namespace app
