#pragma once

#include "account/ui/personal/PersonalRoomScreen.h"
#include "djmax/ui/b100/B100Export.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/share/DjmaxCardEditor.h"
#include "osu/ui/profilecard/ProfileCardScreen.h"

#include <memory>
#include <optional>

namespace djmax::ui {
class QqAvatars;
}

namespace app {

/// What the rooms' screens are made with that only the app has.
struct RoomScreenServices {
    /// The B100 image's export; without it the room has no B100 image.
    std::optional<djmax::ui::B100Export::Environment> b100;
    /// The player card's; without it the room has no card.
    std::optional<djmax::ui::DjmaxCardEditor::Environment> card;
    /// The osu! profile card's; without it the osu! room has no card.
    std::optional<osu::ui::ProfileCardEnvironment> osuCard;
    /// The players' QQ avatars the exports draw, none without them. A room holds them from its start
    /// and a drawing while it runs, never the list of screens: they go with the application.
    std::weak_ptr<djmax::ui::QqAvatars> avatars;
    /// Screens placed after the app's own (a host's page of its own).
    djmax::ui::DjmaxScreens more;
    /// The personal pages' services over the data space of the room being made; without it the room
    /// has no personal pages.
    account::ui::personal::PersonalRoomScreen<djmax::ui::DjmaxRoomContext>::Bind personal;
};

class Application;

/// What the About page of either room shows of the app: its version and update checker, the
/// author's avatar, the service notices, the build's addresses and the shipped licences.
[[nodiscard]] account::ui::personal::AboutServices aboutServicesOf(Application& application);

/// The DJMAX room's screens, in the order they fill the room's pages.
[[nodiscard]] djmax::ui::DjmaxScreens djmaxRoomScreens(const RoomScreenServices& services);

} // namespace app
