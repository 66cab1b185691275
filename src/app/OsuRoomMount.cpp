#include "app/OsuRoomMount.h"

#include "account/AccountAccess.h"
#include "account/AccountAccessState.h"
#include "account/AccountService.h"
#include "account/hub/OsuRequestRelay.h"
#include "account/hub/OwnerKey.h"
#include "app/Application.h"
#include "app/UserGameGraph.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/data/Repository.h"
#include "djmax/data/ResourceRoot.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/HomeRefreshUi.h"
#include "djmax/ui/root/RoomLocation.h"
#include "osu/data/AccountDataDirectory.h"
#include "osu/data/FileHistoryStorage.h"
#include "osu/data/OsuSite.h"
#include "osu/data/OsuWebSource.h"
#include "osu/engine/LateAnalyser.h"
#include "osu/engine/OsuSession.h"
#include "osu/online/OsuOnlineStack.h"
#include "osu/ui/root/OsuRoomController.h"
#include "osu/ui/root/OsuRoomSessions.h"
#include "ui/platform/DesktopLinks.h"
#include "ui/room/RoomPages.h"

#include <QPointer>
#include <QQmlEngine>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace app {

OsuRoomMount::OsuRoomMount(Host host, OsuRoomScreenList screens)
    : host_(std::move(host))
    , screens_(std::move(screens))
    , pages_(osuRoomPages(screens_))
    , sessions_(std::make_shared<osu::ui::OsuRoomSessions>())
{
}

OsuRoomMount::~OsuRoomMount()
{
    // The room, its feeds and its engine go with the members; the DJMAX room may outlive them.
    QObject::disconnect(navigation_);
}

void OsuRoomMount::attach(std::shared_ptr<UserGameGraph> graph, djmax::ui::DjmaxRoomController& room)
{
    detach();
    graph_ = std::move(graph);
    hostRoom_ = &room;
    // The osu! room reads the space's local profile as it changes.
    profileFeed_ = graph_->repository().data().subscribe(core::Dispatchers::main(), [this](const djmax::AppData& data) {
        profile_.set({ data.preferences.profileName, data.preferences.qq });
    });
    navigation_ = QObject::connect(
        room.location(), &djmax::ui::RoomLocation::navigationChanged, room.location(), [this] { followGame(); });
    followGame();
    accessFeed_ = host_.application.accountService().access().state().subscribe(
        core::Dispatchers::main(), [this](const account::AccountAccessState& access) { followAccess(access); });
}

void OsuRoomMount::detach()
{
    QObject::disconnect(navigation_);
    unmount();
    accessFeed_.cancel();
    relay_.reset();
    profileFeed_.cancel();
    hostRoom_ = nullptr;
    graph_.reset();
}

void OsuRoomMount::followGame()
{
    // The room being made reports its tab to the DJMAX room, which announces a change again.
    if (mounting_) {
        return;
    }
    const bool shown = hostRoom_ != nullptr && hostRoom_->location()->game() == QStringLiteral("osu");
    if (shown && !room_) {
        mount();
    } else if (!shown && room_) {
        unmount();
    }
}

void OsuRoomMount::mount()
{
    Application& application = host_.application;
    djmax::Repository& repository = graph_->repository();
    std::shared_ptr<osu::HistoryStorage> history = application.osuSession().history();
    if (history == nullptr) {
        try {
            history = std::make_shared<osu::FileHistoryStorage>(osu::accountDataDirectory(repository.storageId()));
        } catch (const std::exception&) {
            // No data directory for the space: the analyses of this run are not kept.
            application.failureHandler()(std::current_exception());
        }
    }
    const djmax::ResourceRoot& resources = application.resources();
    osu::ui::OsuRoomController::Services services { graph_->scope(), graph_->scope().clock(), host_.messages,
        host_.links, application.imageLoaders(), application.failureHandler(), graph_->uid() == account::hub::GUEST_UID,
        repository.storageId(), &profile_, application.osuSession().toolbox(), std::move(history),
        [&resources](std::string_view path) {
            const core::Bytes bytes = resources.read(path);
            return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        } };
    // The session's stand-ins (tests) come first; else the engine that loads with the toolbox page.
    osu::engine::OsuSession& session = application.osuSession();
    services.analyser = session.analyser();
    if (services.analyser == nullptr) {
        if (engine_ == nullptr) {
            engine_ = std::make_shared<osu::engine::LateAnalyser>();
        }
        services.analyser = engine_;
        services.lateEngine = engine_;
    }
    services.source = session.source();
    if (services.source == nullptr) {
        if (source_ == nullptr) {
            source_ = std::make_shared<osu::OsuWebSource>(
                osu::OsuWebSource::defaultClient(), osu::OsuSite::fromEnvironment());
        }
        services.source = source_;
    }
    services.fileChooser = host_.fileChooser;
    services.online = rememberOnline();
    services.owner = graph_->uid();
    const int remembered = hostRoom_->roomTab(QStringLiteral("osu"));
    QPointer<djmax::ui::DjmaxRoomController> room = hostRoom_;
    QPointer<djmax::ui::HomeRefreshUi> refresh = hostRoom_->homeRefresh();
    osu::ui::OsuRoomController::Options options;
    options.sessionKey = graph_->session();
    options.pages = pages_;
    options.screens = screens_;
    options.sessions = sessions_;
    options.startSection = remembered >= 0 ? remembered : 6;
    // The host keeps the room's tab through a switch to another room and back.
    options.onSection = [room](int section) {
        if (room != nullptr) {
            room->reportRoomTab(QStringLiteral("osu"), section);
        }
    };
    options.takeLoginTarget = host_.takeLoginTarget;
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
        options.homeRefresh = refresh->work();
    }
    mounting_ = true;
    room_ = std::make_unique<osu::ui::OsuRoomController>(std::move(services), std::move(options));
    mounting_ = false;
    QQmlEngine::setObjectOwnership(room_.get(), QQmlEngine::CppOwnership);
    if (refresh != nullptr) {
        const auto feed = [refresh, osu = room_.get()] {
            const bool ours = refresh->resultGame() == QStringLiteral("osu") && refresh->messageText().has_value();
            osu->setHomeResult(ours ? refresh->messageText() : std::nullopt);
        };
        QObject::connect(refresh, &djmax::ui::HomeRefreshUi::changed, room_.get(), feed);
        feed();
    }
    host_.changed();
}

std::shared_ptr<osu::online::OsuOnline> OsuRoomMount::rememberOnline()
{
    Application& application = host_.application;
    osu::online::OsuOnlineStack* stack = application.osuSession().online();
    const bool signedIn = graph_->uid() != account::hub::GUEST_UID;
    const bool allowed = application.accountService().access().state().value().allows("game.osu");
    enabled_ = signedIn && allowed;
    if (stack == nullptr) {
        return nullptr;
    }
    if (signedIn && relay_ == nullptr) {
        relay_ = std::make_shared<account::hub::OsuRequestRelay>(application.accountService(), graph_->uid());
    }
    try {
        return stack->remember(graph_->repository().storageId(), signedIn, allowed, relay_);
    } catch (const std::exception&) {
        // No data directory for the space: the room goes without its online pages.
        application.failureHandler()(std::current_exception());
        return nullptr;
    }
}

void OsuRoomMount::followAccess(const account::AccountAccessState& access)
{
    if (!room_ || !graph_ || graph_->uid() == account::hub::GUEST_UID || access.allows("game.osu") == enabled_) {
        return;
    }
    // The pages hold the room a little longer: it hands where it stood to the one made now.
    room_->retire();
    unmount();
    mount();
}

void OsuRoomMount::unmount()
{
    std::unique_ptr<osu::ui::OsuRoomController> old = std::move(room_);
    if (!old) {
        return;
    }
    host_.changed();
    // The pages let go of the room first.
    old.release()->deleteLater();
}

} // namespace app
