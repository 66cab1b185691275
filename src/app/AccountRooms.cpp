#include "app/AccountRooms.h"

#include "account/AccountAccess.h"
#include "account/AccountAccessState.h"
#include "account/AccountService.h"
#include "account/backup/BackupJournal.h"
#include "account/community/CommunityAccount.h"
#include "account/community/PublicAliases.h"
#include "account/gamebackup/GameBackupSlot.h"
#include "account/hub/EventReference.h"
#include "account/hub/OwnerKey.h"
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
#include "account/ui/site/CommunityBrowserSession.h"
#include "account/ui/site/CommunityRoom.h"
#include "app/Application.h"
#include "app/UserGameGraph.h"
#include "core/AppDirectories.h"
#include "core/ServiceOrigin.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/data/PreferenceRules.h"
#include "djmax/data/Repository.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/share/QqAvatars.h"
#include "ui/platform/DesktopClipboard.h"
#include "ui/platform/DesktopLinks.h"
#include "ui/room/OverlayRoom.h"
#include "ui/room/ScreenWork.h"

#include <QQmlEngine>

#include <exception>
#include <utility>

namespace app {

AccountRooms::AccountRooms(
    const Services& services, std::shared_ptr<UserGameGraph> graph, djmax::ui::DjmaxRoomController& room)
    : services_(services)
    , graph_(std::move(graph))
    , room_(room)
{
    mountBackup();
    mountCommunity();
    mountInbox();
    mountSite();
    mountLobby();
    mountEvents();
}

AccountRooms::~AccountRooms()
{
    // The feeds stop before the sessions they feed, and the sessions go before the room that holds
    // their views.
    accessFeed_.cancel();
    eventsFeed_.cancel();
    eventsWork_.reset();
    inbox_.reset();
    aliasesFeed_.cancel();
    allowedFeed_.cancel();
    community_.reset();
    backup_.reset();
}

std::optional<std::string> AccountRooms::owner() const
{
    if (graph_->uid() == account::hub::GUEST_UID) {
        return std::nullopt;
    }
    return graph_->uid();
}

QList<::ui::room::OverlayRoom*> AccountRooms::overlays() const
{
    return { lobbyRoom_.data(), siteRoom_.data(), inboxRoom_.data(), eventsRoom_.data() };
}

std::shared_ptr<account::community::CommunityAccount> AccountRooms::communityAccount() const
{
    return community_->account();
}

void AccountRooms::fillChecks(account::hub::PublicChecks& checks) const
{
    community_->fillChecks(checks);
}

void AccountRooms::foreground()
{
    community_->foreground();
}

void AccountRooms::mountBackup()
{
    if (graph_->uid() == account::hub::GUEST_UID) {
        return;
    }
    Application& application = services_.application;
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
        avatars = application.qqAvatars();
    } catch (const std::exception&) {
        // No avatar folder or a malformed avatar host: no cached avatar to forget either.
    }
    backup_ = std::make_unique<account::hub::RoomsBackup>(account::hub::RoomsBackup::Collaborators {
        application.accountService(), graph_->uid(), graph_->repository(), graph_->scope(), graph_->backup(),
        [avatars](const std::string& qq) {
            if (avatars != nullptr && djmax::isQqNumber(qq)) {
                static_cast<void>(avatars->forget(qq));
            }
        },
        journal, core::Dispatchers::main() });
}

std::shared_ptr<const AccountRooms::BackupWorker> AccountRooms::backupWorker() const
{
    if (!backup_) {
        return nullptr;
    }
    // It lives as long as the graph.
    return { graph_, &graph_->backup().worker() };
}

void AccountRooms::mountCommunity()
{
    const std::optional<std::string> owner = this->owner();
    djmax::Repository& repository = graph_->repository();
    Application& application = services_.application;
    account::AccountService& service = application.accountService();
    account::community::PublicAliases& aliases = application.publicAliases();
    community_ = std::make_unique<account::hub::RoomsCommunity>(
        account::hub::RoomsCommunity::Collaborators { service, aliases, owner, repository.data(),
            { [&repository] { return repository.data().value().preferences.profileName; },
                [&repository](std::string_view expected, std::string_view value) {
                    repository.prefs().restoreProfileName(expected, value);
                } },
            graph_->scope(), graph_->scope().clock(), core::Dispatchers::main() });
    panels_ = new account::ui::community::CommunityPanels(
        { aliases, community_->account(), community_->nameSync(), graph_->scope(), core::Dispatchers::main(),
            services_.messages, application.failureHandler() },
        &room_);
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
            if (state.aliases == shown) {
                return;
            }
            shown = state.aliases;
            djmax::ui::SongAliases map;
            map.reserve(shown->size());
            for (const auto& [song, names] : *shown) {
                map.emplace(song, names);
            }
            room_.setAliases(djmax::Shared<djmax::ui::SongAliases>(std::move(map)));
        });
}

void AccountRooms::mountInbox()
{
    core::KeychainStore& keychain = services_.application.keychain();
    // The owner's community account (none for the guest) has the unread count the inbox keeps.
    inbox_ = std::make_unique<account::hub::RoomsInbox>(account::hub::RoomsInbox::Collaborators { communityAccount(),
        [&keychain](
            const std::string& uid) { return std::make_unique<account::inbox::EncryptedInboxStore>(keychain, uid); },
        graph_->scope(), services_.application.failureHandler() });
    inboxRoom_ = new account::ui::inbox::InboxRoom(inbox_->session(), services_.clipboard, services_.messages, &room_);
    QQmlEngine::setObjectOwnership(inboxRoom_.data(), QQmlEngine::CppOwnership);
    // The song of a message opens in the DJMAX room, once.
    QObject::connect(inboxRoom_.data(), &account::ui::inbox::InboxRoom::songRequested, &room_,
        [room = &room_](int song) { room->requestSong(song); });
}

void AccountRooms::mountSite()
{
    Application& application = services_.application;
    siteRoom_ = new account::ui::site::CommunityRoom(
        account::ui::site::CommunityRoom::Services { application.accountService(), services_.browser, services_.links,
            graph_->scope(), account::site::CommunitySite::fromEnvironment(),
            core::extraCaFileFromEnvironment().value_or(""), application.failureHandler() },
        owner(), &room_);
    QQmlEngine::setObjectOwnership(siteRoom_.data(), QQmlEngine::CppOwnership);
}

void AccountRooms::mountLobby()
{
    Application& application = services_.application;
    account::AccountService& service = application.accountService();
    lobbyRoom_ = new account::ui::lobby::LobbyRoom(service, owner(), graph_->scope(), application.failureHandler(),
        services_.clipboard, services_.messages, &room_);
    QQmlEngine::setObjectOwnership(lobbyRoom_.data(), QQmlEngine::CppOwnership);
    accessFeed_ = service.access().state().subscribe(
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

void AccountRooms::mountEvents()
{
    Application& application = services_.application;
    account::AccountService& service = application.accountService();
    std::optional<account::AccountUser> user;
    if (const std::optional<account::AccountUser>& signedIn = service.state().value().user;
        graph_->uid() != account::hub::GUEST_UID && signedIn && signedIn->id == graph_->uid()) {
        user = signedIn;
    }
    const bool participate = service.access().state().value().allows("events.participate");
    djmax::Repository* repository = &graph_->repository();
    eventsRoom_ = new account::ui::events::EventsRoom(
        { service, user, participate, graph_->scope(), services_.clipboard, [repository] { repository->refresh(true); },
            application.failureHandler(), services_.eventPhotos },
        &room_);
    QQmlEngine::setObjectOwnership(eventsRoom_.data(), QQmlEngine::CppOwnership);
    eventsWork_ = std::make_unique<::ui::room::ScreenWork>(
        graph_->scope(), ::ui::room::FailureTexts {}, application.failureHandler());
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

} // namespace app
