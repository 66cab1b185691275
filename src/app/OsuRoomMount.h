#pragma once

#include "app/OsuRoomScreens.h"
#include "core/async/StateFlow.h"
#include "core/async/Subscription.h"
#include "osu/ui/common/OsuLocalProfile.h"

#include <QMetaObject>

#include <functional>
#include <memory>
#include <optional>

namespace design {
class TransientMessages;
}

namespace djmax::ui {
class DjmaxRoomController;
}

namespace account {
struct AccountAccessState;
}

namespace account::hub {
class OsuRequestRelay;
}

namespace osu {
class BeatmapSource;
}

namespace osu::engine {
class LateAnalyser;
}

namespace osu::online {
class OsuOnline;
}

namespace osu::ui {
class OsuRoomController;
class OsuRoomSessions;
struct LoginTarget;
} // namespace osu::ui

namespace ui {
class DesktopFileChooser;
class DesktopLinks;
} // namespace ui

namespace app {

class Application;
class UserGameGraph;

/// Where the DJMAX room hosts the osu! room: the osu! room is made while the DJMAX room shows the
/// game "osu" and goes when it leaves it, over the graph the DJMAX room reads. What every osu! room
/// of the run shares (its screens, where each page stood, the analysis engine and the download
/// source) is kept here from the first room to the last.
class OsuRoomMount {
public:
    struct Host {
        Application& application;
        design::TransientMessages& messages;
        ::ui::DesktopLinks& links;
        /// The import's and the events' chooser; null where the import says it cannot open one.
        ::ui::DesktopFileChooser* fileChooser = nullptr;
        /// The sign-in's target for the osu! room, once.
        std::function<std::optional<osu::ui::LoginTarget>()> takeLoginTarget;
        /// The osu! room came or went.
        std::function<void()> changed;
    };

    OsuRoomMount(Host host, OsuRoomScreenList screens);
    ~OsuRoomMount();
    OsuRoomMount(const OsuRoomMount&) = delete;
    OsuRoomMount& operator=(const OsuRoomMount&) = delete;

    /// The DJMAX room of `graph` now shows: it hosts the osu! room from here on.
    void attach(std::shared_ptr<UserGameGraph> graph, djmax::ui::DjmaxRoomController& room);
    /// The DJMAX room goes: the osu! room goes first, keeping where it stood for the next one.
    void detach();

    /// The osu! room while the DJMAX room shows it; null otherwise.
    [[nodiscard]] osu::ui::OsuRoomController* room() const { return room_.get(); }

private:
    /// Makes or takes away the osu! room as the DJMAX room shows it or leaves it.
    void followGame();
    void mount();
    /// The room goes keeping where it stood for the next one of the same graph: a switch to the
    /// DJMAX room and back, or the graph's room made again, brings the player back there.
    void unmount();
    /// The online view of the graph's data space for whoever owns it, from the osu! session's
    /// stack: the same one while the owner and its osu! switch stay; none without a stack.
    [[nodiscard]] std::shared_ptr<osu::online::OsuOnline> rememberOnline();
    /// A switch of the osu! capability rebuilds the open osu! room over a view built for it.
    void followAccess(const account::AccountAccessState& access);

    Host host_;
    OsuRoomScreenList screens_;
    std::shared_ptr<const ::ui::room::RoomPages> pages_;
    std::shared_ptr<osu::ui::OsuRoomSessions> sessions_;
    // The analysis engine and download source, made with the first room and kept: the engine's page
    // is built once and reused by every later room.
    std::shared_ptr<osu::engine::LateAnalyser> engine_;
    std::shared_ptr<osu::BeatmapSource> source_;

    // While a DJMAX room hosts the osu! room.
    std::shared_ptr<UserGameGraph> graph_;
    djmax::ui::DjmaxRoomController* hostRoom_ = nullptr;
    QMetaObject::Connection navigation_;
    core::StateFlow<osu::ui::OsuLocalProfile> profile_ { {} };
    core::Subscription profileFeed_;
    core::Subscription accessFeed_;
    // The account service's osu! door for the signed-in graph's account, one per account.
    std::shared_ptr<account::hub::OsuRequestRelay> relay_;
    // Whether the osu! room on screen was made with osu! features on.
    bool enabled_ = false;
    bool mounting_ = false;
    std::unique_ptr<osu::ui::OsuRoomController> room_;
};

} // namespace app
