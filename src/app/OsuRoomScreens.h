#pragma once

#include "osu/preview/PreviewPlatform.h"
#include "osu/ui/common/OsuRoomContext.h"
#include "osu/ui/profilecard/ProfileCardScreen.h"

#include "ui/room/RoomScreen.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace account::ui::personal {
struct PersonalServices;
}

namespace ui::room {
class RoomPages;
}

namespace app {

class Application;
class RoomMount;

using OsuRoomScreenList = std::vector<std::shared_ptr<const ::ui::room::RoomScreen<osu::ui::OsuRoomContext>>>;

/// The osu! room's screens, one line each: every later part of the room adds its own here.
/// `personal` gives the personal pages (appearance, the account centre) the data space of the room
/// being made; `preview` the beatmap preview's services on this machine; `card` the profile card's
/// export and backgrounds, without which the room has no card.
[[nodiscard]] OsuRoomScreenList osuRoomScreens(std::function<account::ui::personal::PersonalServices()> personal,
    std::function<osu::preview::PreviewPlatform()> preview, std::optional<osu::ui::ProfileCardEnvironment> card);

/// The osu! room's screens as the app makes them for the rooms of `mount`: the personal pages over
/// the room being made, the preview over `application`'s defaults, the card from the mount's supplies.
[[nodiscard]] OsuRoomScreenList applicationOsuScreens(RoomMount& mount, Application& application);

/// The pages the screens fill, over the room's own note where none has one.
[[nodiscard]] std::shared_ptr<const ::ui::room::RoomPages> osuRoomPages(const OsuRoomScreenList& screens);

} // namespace app
