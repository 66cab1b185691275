#pragma once

#include "account/hub/GameLoginTarget.h"
#include "account/hub/PublicChecks.h"
#include "account/ui/community/CommunityPanels.h"
#include "account/ui/events/EventsRoom.h"
#include "account/ui/inbox/InboxRoom.h"
#include "account/ui/lobby/LobbyRoom.h"
#include "account/ui/site/CommunityRoom.h"
#include "app/OsuRoomScreens.h"
#include "app/RoomScreens.h"
#include "core/async/Subscription.h"
#include "djmax/ui/personal/RepositoryPersonalBackend.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "osu/ui/root/OsuRoomController.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QJSEngine;
class QQmlEngine;

namespace design {
class TransientMessages;
}

namespace djmax::ui {
class NavigationSessions;
} // namespace djmax::ui

namespace account::community {
class CommunityAccount;
}

namespace account::ui::site {
class CommunityBrowserSession;
}

namespace account::upload {
class EventPhotoSource;
}

namespace ui::room {
class OverlayRoom;
}

namespace ui {
class DesktopClipboard;
class DesktopFileChooser;
class DesktopLinks;
} // namespace ui

namespace app {

class AccountRooms;
class Application;
class OsuRoomMount;
class UserGameGraph;

/// Where the root window finds the DJMAX room while nobody is signed in: the guest's data space
/// opened as a player graph, with the room's controller over it. A guest space without a player
/// starts in demo mode, so the room has records to show. One per QML engine, as the singleton
/// `RoomMount`.
class RoomMount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Null until the guest's graph is open.
    Q_PROPERTY(djmax::ui::DjmaxRoomController* room READ room NOTIFY roomChanged FINAL)
    /// The osu! room while the DJMAX room shows it (its game is "osu"); null otherwise.
    Q_PROPERTY(osu::ui::OsuRoomController* osuRoom READ osuRoom NOTIFY osuRoomChanged FINAL)
    /// The session of the player graph the account root shows; the room is made over that graph.
    Q_PROPERTY(QString session READ session WRITE setSession NOTIFY roomChanged FINAL)
    /// Where the room goes after a sign-in that one of its pages asked for: [game, page], or empty.
    /// The room acts on it once, and only on a target of its own game.
    Q_PROPERTY(QStringList loginTarget READ loginTarget WRITE setLoginTarget NOTIFY loginTargetChanged FINAL)
    /// The inbox room of the rooms on screen (the guest's too, which only asks for a sign-in); null
    /// without a room.
    Q_PROPERTY(account::ui::inbox::InboxRoom* inbox READ inbox NOTIFY roomChanged FINAL)
    /// The lobby room of the rooms on screen (the guest's too, which only asks for a sign-in); null
    /// without a room.
    Q_PROPERTY(account::ui::lobby::LobbyRoom* lobby READ lobby NOTIFY roomChanged FINAL)
    /// The community room of the rooms on screen (the guest's too, which only asks for a sign-in);
    /// null without a room.
    Q_PROPERTY(account::ui::site::CommunityRoom* site READ site NOTIFY roomChanged FINAL)
    /// The events room of the rooms on screen (the guest's reads the public catalogue); null without
    /// a room.
    Q_PROPERTY(account::ui::events::EventsRoom* events READ events NOTIFY roomChanged FINAL)
    /// The rooms that slide over the game rooms, from the outermost: the lobby, the community, the
    /// inbox and the events; empty without a room.
    Q_PROPERTY(QQmlListProperty<ui::room::OverlayRoom> overlays READ overlayList NOTIFY roomChanged FINAL)
    /// The community panels' services for the room's owner (the guest's too); null without a room.
    Q_PROPERTY(account::ui::community::CommunityPanels* community READ community NOTIFY roomChanged FINAL)
    /// The rooms are on screen: shown, and their window not minimised. Each rise reads the unread
    /// count again (within its cool-down), as does each time the app becomes active.
    Q_PROPERTY(bool foreground READ foreground WRITE setForeground NOTIFY foregroundChanged FINAL)

public:
    // No default constructor: QML then takes the engine's instance from create(), not one of its own.
    explicit RoomMount(QObject* parent);
    ~RoomMount() override;

    /// The instance of `engine`, made on first use and kept by the engine.
    [[nodiscard]] static RoomMount* of(QQmlEngine& engine);
    static RoomMount* create(QQmlEngine* engine, QJSEngine* script);

    /// Builds the account layer's checks of a home refresh for the owner of `graph`, the guest or a
    /// signed-in account.
    using PublicChecksFactory
        = std::function<account::hub::PublicChecks(Application&, const std::shared_ptr<UserGameGraph>& graph)>;

    /// What every room is given from outside the application; a room goes without what a missing
    /// part brings.
    struct Supplies {
        /// What the room's screens are made with (the exports'); without it the room has neither a
        /// B100 image nor a card.
        RoomScreenServices screens;
        /// The archive the room's jackets come from, and how a jacket at an address is brought into
        /// the image disk cache (on a worker); without it the room preloads none.
        std::string archiveBase;
        std::function<bool(const std::string&)> fetchJacket;
        /// The count of the app's activations from outside (a second start); without it, and while
        /// the room has no about page to open, an activation only raises the window. It outlives the
        /// mount.
        const core::StateFlow<std::int64_t>* openRequests = nullptr;
        /// The checks each room's home refresh runs beside the room's own content; without them the
        /// room refreshes its own home alone.
        PublicChecksFactory publicChecks;
        /// The desktop's file chooser, which the osu! room's import and the events' score photos
        /// open; it outlives the mount. Without it the import says it cannot open one.
        ui::DesktopFileChooser* fileChooser = nullptr;
        /// Makes the osu! room's screens for the mount over the application, once, as the mount
        /// starts; without it the DJMAX room hosts no osu! room.
        std::function<OsuRoomScreenList(RoomMount&, Application&)> osuScreens;
    };

    /// What the rooms are given. Before start.
    void supply(Supplies supplies) { supplies_ = std::move(supplies); }
    /// Makes the rooms of the graphs the account root opens, with the message bar `messages`. Once;
    /// later calls do nothing. `application` and `messages` outlive the mount.
    void start(Application& application, design::TransientMessages& messages);
    [[nodiscard]] bool started() const { return started_; }

    /// The osu! profile card's environment of the screens' services, none without a card.
    [[nodiscard]] const std::optional<osu::ui::ProfileCardEnvironment>& osuCard() const
    {
        return supplies_.screens.osuCard;
    }

    [[nodiscard]] djmax::ui::DjmaxRoomController* room() const { return room_.get(); }
    [[nodiscard]] account::ui::inbox::InboxRoom* inbox() const;
    [[nodiscard]] account::ui::lobby::LobbyRoom* lobby() const;
    [[nodiscard]] account::ui::site::CommunityRoom* site() const;
    [[nodiscard]] account::ui::events::EventsRoom* events() const;
    [[nodiscard]] const QList<ui::room::OverlayRoom*>& overlays() const { return overlays_; }
    [[nodiscard]] QQmlListProperty<ui::room::OverlayRoom> overlayList();
    [[nodiscard]] osu::ui::OsuRoomController* osuRoom() const;

    /// The personal pages' services over the graph of the room being made; only while one is.
    [[nodiscard]] account::ui::personal::PersonalServices personalServices();
    [[nodiscard]] QString session() const;
    /// Makes the room over the application's open graph when its session is `session`; an empty one
    /// takes the room away.
    void setSession(const QString& session);

    [[nodiscard]] account::ui::community::CommunityPanels* community() const;
    /// The signed-in owner's community account, which keeps the unread site-message count; null for
    /// the guest and without a room.
    [[nodiscard]] std::shared_ptr<account::community::CommunityAccount> communityAccount() const;
    [[nodiscard]] bool foreground() const { return foreground_; }
    void setForeground(bool foreground);

    [[nodiscard]] QStringList loginTarget() const { return loginTarget_; }
    /// A new target leads the next room made, or the room on screen once the session has settled,
    /// to its page, once.
    void setLoginTarget(const QStringList& target);

Q_SIGNALS:
    void roomChanged();
    void osuRoomChanged();
    void loginTargetChanged();
    void foregroundChanged();

private:
    void mount(std::shared_ptr<UserGameGraph> graph);
    void unmount();
    /// Hands the room the requests it has not acted on yet: each one opens its page once, in the
    /// room on screen or, when none is, in the next one.
    void handRequests();
    void mountHomeRefresh();
    /// A sign-in asked for by a community room opens that room again, once.
    void handRoomTarget();
    /// The room on screen goes to the target's page, when it has not been acted on yet.
    void handLoginTarget();
    /// Whether the target is the DJMAX room's and waits to be acted on; marks it handled.
    [[nodiscard]] bool takeLoginTarget();
    /// The sign-in target for the osu! room, once.
    std::optional<osu::ui::LoginTarget> takeOsuTarget();
    [[nodiscard]] djmax::ui::RepositoryPersonalBackend::Avatars personalAvatars() const;

    Application* application_ = nullptr;
    design::TransientMessages* messages_ = nullptr;
    Supplies supplies_;
    djmax::ui::DjmaxScreens screens_;
    std::shared_ptr<djmax::ui::NavigationSessions> sessions_;
    // Where the room's pages open addresses outside the app.
    std::unique_ptr<ui::DesktopLinks> links_;
    // The community site's web data for the process; the account service resets it.
    std::unique_ptr<account::ui::site::CommunityBrowserSession> browserSession_;
    std::unique_ptr<ui::DesktopClipboard> clipboard_;
    // The score photos' chooser of the events panels, over the app's file chooser.
    std::unique_ptr<account::upload::EventPhotoSource> eventPhotos_;
    // The jackets brought into the disk cache in this process, by every room the mount makes.
    std::shared_ptr<djmax::ui::JacketPreload::Known> knownJackets_
        = std::make_shared<djmax::ui::JacketPreload::Known>();
    // The version whose release notes the room offers once: the running app's.
    std::string releaseVersion_;
    bool started_ = false;
    QStringList loginTarget_;
    // The sign-in's target as the game rooms take it, and, for a community room's page, as asked.
    std::optional<account::hub::GameLoginTarget> target_;
    std::optional<account::hub::GameLoginTarget> roomTarget_;
    // The graph outlives the room that reads its repository.
    std::shared_ptr<UserGameGraph> graph_;
    std::unique_ptr<djmax::ui::DjmaxRoomController> room_;
    // The account layer's rooms over the graph, made with the room and gone before it.
    std::unique_ptr<AccountRooms> accountRooms_;
    // The four overlay rooms, from the outermost, while they are there.
    QList<ui::room::OverlayRoom*> overlays_;
    bool foreground_ = false;
    core::Subscription demoFeed_;
    bool demoChecked_ = false;
    std::int64_t openRequest_ = 0;
    std::int64_t openHanded_ = 0;
    std::int64_t passRequest_ = 0;
    std::int64_t passHanded_ = 0;
    core::Subscription openFeed_;
    core::Subscription passFeed_;
    // The osu! room the DJMAX room hosts; none without osu! screens. It goes before the room.
    std::unique_ptr<OsuRoomMount> osu_;
};

} // namespace app
