#include "app/RoomMount.h"

#include "account/AccountService.h"
#include "account/community/CommunityAccount.h"
#include "account/hub/OwnerKey.h"
#include "account/ui/community/CommunityPanels.h"
#include "account/ui/events/EventsRoom.h"
#include "account/ui/inbox/InboxRoom.h"
#include "account/ui/lobby/LobbyRoom.h"
#include "account/ui/signin/SignInUi.h"
#include "account/ui/site/CommunityBrowserSession.h"
#include "account/ui/site/CommunityRoom.h"
#include "account/upload/desktop/DesktopEventPhotoSource.h"
#include "app/AccountRooms.h"
#include "app/Application.h"
#include "app/OsuRoomMount.h"
#include "app/RoomNoticeFeed.h"
#include "app/UserGameGraph.h"
#include "core/AboutLinks.h"
#include "core/ApplicationIdentity.h"
#include "core/AuthorAvatarStore.h"
#include "core/DesktopAppUpdates.h"
#include "core/ReleaseNotes.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/data/DataTexts.h"
#include "djmax/data/Repository.h"
#include "djmax/ui/personal/RepositoryPersonalBackend.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/HomeRefreshUi.h"
#include "djmax/ui/root/NavigationSessions.h"
#include "djmax/ui/root/RepositoryRoomBackend.h"
#include "djmax/ui/share/QqAvatars.h"
#include "games/RegisteredGames.h"
#include "ui/design/PlatformUi.h"
#include "ui/design/TransientMessages.h"
#include "ui/platform/DesktopClipboard.h"
#include "ui/platform/DesktopLinks.h"
#include "ui/room/OverlayRoom.h"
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

// Entering a game room is reported for the signed-in account that owns the graph, and then asks
// the account's backup worker, if it has one, for a synchronisation.
std::function<void(const std::string&)> activityReport(
    Application& application, const std::shared_ptr<UserGameGraph>& graph)
{
    std::optional<account::AccountUser> owner;
    if (graph->uid() != account::hub::GUEST_UID) {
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
{
    if (qGuiApp != nullptr) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive && accountRooms_) {
                accountRooms_->foreground();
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
    links_ = std::make_unique<ui::DesktopLinks>(messages);
    if (supplies_.osuScreens) {
        osu_ = std::make_unique<OsuRoomMount>(
            OsuRoomMount::Host { application, messages, *links_, supplies_.fileChooser,
                [this] { return takeOsuTarget(); }, [this] { Q_EMIT osuRoomChanged(); } },
            supplies_.osuScreens(*this, application));
    }
    browserSession_ = std::make_unique<account::ui::site::CommunityBrowserSession>();
    clipboard_ = std::make_unique<ui::DesktopClipboard>();
    if (supplies_.fileChooser != nullptr) {
        eventPhotos_ = std::make_unique<account::upload::DesktopEventPhotoSource>(*supplies_.fileChooser);
    }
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
    if (osuRoom() != nullptr) {
        osuRoom()->takeLoginTarget();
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

account::ui::inbox::InboxRoom* RoomMount::inbox() const
{
    return accountRooms_ ? accountRooms_->inbox() : nullptr;
}

account::ui::lobby::LobbyRoom* RoomMount::lobby() const
{
    return accountRooms_ ? accountRooms_->lobby() : nullptr;
}

account::ui::site::CommunityRoom* RoomMount::site() const
{
    return accountRooms_ ? accountRooms_->site() : nullptr;
}

account::ui::events::EventsRoom* RoomMount::events() const
{
    return accountRooms_ ? accountRooms_->events() : nullptr;
}

account::ui::community::CommunityPanels* RoomMount::community() const
{
    return accountRooms_ ? accountRooms_->panels() : nullptr;
}

std::shared_ptr<account::community::CommunityAccount> RoomMount::communityAccount() const
{
    return accountRooms_ ? accountRooms_->communityAccount() : nullptr;
}

osu::ui::OsuRoomController* RoomMount::osuRoom() const
{
    return osu_ ? osu_->room() : nullptr;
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
    if (*asked == lobby()) {
        lobby()->setGame(QString::fromStdString(roomTarget_->game));
    }
    (*asked)->openRoom();
}

QQmlListProperty<ui::room::OverlayRoom> RoomMount::overlayList()
{
    return { this, &overlays_ };
}

void RoomMount::unmount()
{
    overlays_.clear();
    accountRooms_.reset();
    if (auto* engine = qobject_cast<QQmlEngine*>(parent())) {
        account::ui::SignInUi::of(*engine)->setBackupWorker(nullptr);
    }
    if (osu_) {
        osu_->detach();
    }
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
    } else if (target_ && !target_->handled && target_->game == "osu" && osu_ != nullptr) {
        // The DJMAX room opens on the osu! room, whose making takes the target and its page.
        target.emplace(target_->game, target_->page);
    }
    std::vector<std::string> games;
    for (const games::GameDefinition& game : games::registeredGames().games()) {
        // A game is offered only with a room to show it.
        if (game.id() == "djmax" || (game.id() == "osu" && osu_ != nullptr)) {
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
    accountRooms_ = std::make_unique<AccountRooms>(AccountRooms::Services { *application_, *messages_, *links_,
                                                       *clipboard_, *browserSession_, eventPhotos_.get() },
        graph_, *room_);
    overlays_ = accountRooms_->overlays();
    // The account panel's card follows the owner's backup worker.
    if (auto* engine = qobject_cast<QQmlEngine*>(parent()); engine != nullptr && accountRooms_->backupWorker()) {
        account::ui::SignInUi::of(*engine)->setBackupWorker(accountRooms_->backupWorker());
    }
    mountHomeRefresh();
    handRequests();
    if (osu_) {
        osu_->attach(graph_, *room_);
    }
    // A guest who never chose a player sees the demo records rather than an empty room; decided
    // once, when the stored preferences have been read.
    demoFeed_ = repository.data().subscribe(core::Dispatchers::main(), [this](const djmax::AppData& data) {
        if (demoChecked_ || !data.initialized || graph_->uid() != account::hub::GUEST_UID) {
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
    accountRooms_->fillChecks(checks);
    auto* refresh = new djmax::ui::HomeRefreshUi(graph_->scope(), core::Dispatchers::main(),
        djmax::ui::HomeRefreshUi::Host {
            [checks = std::move(checks)](bool firstEntry) { return checks.run(firstEntry); },
            [application] { return application->homeStartup().claim(); },
            [application] { application->updates().announceAvailable(); } },
        application->failureHandler(), room_.get());
    room_->setHomeRefresh(refresh);
}

void RoomMount::setForeground(bool foreground)
{
    if (foreground == foreground_) {
        return;
    }
    foreground_ = foreground;
    Q_EMIT foregroundChanged();
    if (foreground_ && accountRooms_) {
        accountRooms_->foreground();
    }
}

} // namespace app
