#pragma once

#include "account/hub/PublicChecks.h"
#include "core/async/StateFlow.h"
#include "core/async/Subscription.h"
#include "djmax/data/Shared.h"
#include "djmax/domain/Snapshot.h"

#include <QList>
#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace design {
class TransientMessages;
}

namespace djmax::ui {
class DjmaxRoomController;
}

namespace account::community {
class CommunityAccount;
}

namespace account::gamebackup {
class GameBackup;
}

namespace account::hub {
class RoomsBackup;
class RoomsCommunity;
class RoomsInbox;
} // namespace account::hub

namespace account::upload {
class EventPhotoSource;
}

namespace account::ui::community {
class CommunityPanels;
}
namespace account::ui::events {
class EventsRoom;
}
namespace account::ui::inbox {
class InboxRoom;
}
namespace account::ui::lobby {
class LobbyRoom;
}
namespace account::ui::site {
class CommunityBrowserSession;
class CommunityRoom;
} // namespace account::ui::site

namespace ui {
class DesktopClipboard;
class DesktopLinks;
} // namespace ui

namespace ui::room {
class OverlayRoom;
class ScreenWork;
} // namespace ui::room

namespace app {

class Application;
class UserGameGraph;

/// The account layer over one opened graph, made with the graph's DJMAX room and gone before it:
/// the owner's backup worker, community objects and panels, and the four rooms that slide over the
/// game rooms (the lobby, the community, the inbox and the events). The rooms and panels are the
/// DJMAX room's children; the sessions behind them are this object's and go first.
class AccountRooms {
public:
    /// What every graph's rooms share for the whole run; each outlives the rooms.
    struct Services {
        Application& application;
        design::TransientMessages& messages;
        ::ui::DesktopLinks& links;
        ::ui::DesktopClipboard& clipboard;
        account::ui::site::CommunityBrowserSession& browser;
        /// The events panels' score photos; null without a file chooser.
        account::upload::EventPhotoSource* eventPhotos = nullptr;
    };

    AccountRooms(const Services& services, std::shared_ptr<UserGameGraph> graph, djmax::ui::DjmaxRoomController& room);
    ~AccountRooms();
    AccountRooms(const AccountRooms&) = delete;
    AccountRooms& operator=(const AccountRooms&) = delete;

    [[nodiscard]] account::ui::inbox::InboxRoom* inbox() const { return inboxRoom_.data(); }
    [[nodiscard]] account::ui::lobby::LobbyRoom* lobby() const { return lobbyRoom_.data(); }
    [[nodiscard]] account::ui::site::CommunityRoom* site() const { return siteRoom_.data(); }
    [[nodiscard]] account::ui::events::EventsRoom* events() const { return eventsRoom_.data(); }
    [[nodiscard]] account::ui::community::CommunityPanels* panels() const { return panels_.data(); }
    /// The rooms from the outermost: the lobby, the community, the inbox and the events.
    [[nodiscard]] QList<::ui::room::OverlayRoom*> overlays() const;
    /// The signed-in owner's community account, which keeps the unread site-message count; null for
    /// the guest.
    [[nodiscard]] std::shared_ptr<account::community::CommunityAccount> communityAccount() const;

    /// The owner's backup worker, which the graph keeps; null for the guest and without a data
    /// folder for its journal.
    using BackupWorker = core::StateFlow<std::shared_ptr<account::gamebackup::GameBackup>>;
    [[nodiscard]] std::shared_ptr<const BackupWorker> backupWorker() const;

    /// Adds the community's own checks to those of a home refresh.
    void fillChecks(account::hub::PublicChecks& checks) const;
    /// The rooms came to the foreground: the unread count is read again, within its cool-down.
    void foreground();

private:
    void mountBackup();
    /// The owner's community objects and the panels over them, and the dictionary the room's
    /// searches read.
    void mountCommunity();
    /// The owner's inbox session over the community account and the inbox room over it; a
    /// message's song opens in the room.
    void mountInbox();
    void mountSite();
    /// The lobby room; the access feed it starts also follows the community's and the events'
    /// switches.
    void mountLobby();
    /// The events room over the owner (none for the guest) with the player's references.
    void mountEvents();
    [[nodiscard]] std::optional<std::string> owner() const;

    Services services_;
    std::shared_ptr<UserGameGraph> graph_;
    djmax::ui::DjmaxRoomController& room_;
    // A signed-in account's backup worker.
    std::unique_ptr<account::hub::RoomsBackup> backup_;
    // The owner's community account and nickname sync with their refreshes.
    std::unique_ptr<account::hub::RoomsCommunity> community_;
    QPointer<account::ui::community::CommunityPanels> panels_;
    core::Subscription aliasesFeed_;
    core::Subscription allowedFeed_;
    std::unique_ptr<account::hub::RoomsInbox> inbox_;
    QPointer<account::ui::inbox::InboxRoom> inboxRoom_;
    QPointer<account::ui::site::CommunityRoom> siteRoom_;
    QPointer<account::ui::lobby::LobbyRoom> lobbyRoom_;
    core::Subscription accessFeed_;
    // Its references follow the graph's snapshots and demo mode, worked out off Main.
    QPointer<account::ui::events::EventsRoom> eventsRoom_;
    std::unique_ptr<::ui::room::ScreenWork> eventsWork_;
    core::Subscription eventsFeed_;
    std::map<std::int32_t, djmax::Shared<djmax::Snapshot>> eventSnapshots_;
    bool eventDemo_ = false;
    bool eventsComputed_ = false;
};

} // namespace app
