#include "app/RoomScreens.h"

#include "app/Application.h"
#include "app/AuthorAvatarAddress.h"
#include "core/AboutLinks.h"
#include "core/ApplicationIdentity.h"
#include "core/DesktopAppUpdates.h"
#include "core/ReleaseSources.h"
#include "djmax/data/BundledText.h"

#include "djmax/ui/b100/B100RoomScreen.h"
#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/library/LibraryRoomScreen.h"
#include "djmax/ui/scores/ScoresRoomScreen.h"
#include "djmax/ui/share/QqAvatars.h"
#include "djmax/ui/share/ShareRoomScreen.h"
#include "djmax/ui/steam/SteamRoomScreen.h"

#include <string_view>

namespace app {

account::ui::personal::AboutServices aboutServicesOf(Application& application)
{
    account::ui::personal::AboutServices about;
    about.version = core::ApplicationIdentity::fromContext().versionName;
    about.updater = &application.updates();
    about.releasePages = core::ReleaseSources::fromBuild();
    // A build that names no author has no avatar to fetch.
    if (!AUTHOR_QQ.empty()) {
        about.authorAvatar = &application.authorAvatar();
    }
    about.serviceNotices = true;
    about.links = core::AboutLinks::fromBuild();
    about.licenses = ui::appLicenses(
        [&resources = application.resources()](std::string_view name) { return djmax::bundledText(resources, name); });
    return about;
}

djmax::ui::DjmaxScreens djmaxRoomScreens(const RoomScreenServices& services)
{
    using namespace djmax::ui;
    DjmaxScreens screens {
        std::make_shared<LibraryRoomScreen>(),
        std::make_shared<ScoresRoomScreen>(),
        std::make_shared<SteamRoomScreen>(),
        std::make_shared<ShareRoomScreen>(services.card, services.avatars),
    };
    if (services.personal) {
        screens.push_back(std::make_shared<account::ui::personal::PersonalRoomScreen<DjmaxRoomContext>>(
            account::ui::personal::PersonalPlacement { tabs::MINE, true, true, true }, services.personal));
    }
    if (services.b100) {
        // A load holds the avatars while it runs, so the image may outlast the application.
        screens.push_back(std::make_shared<B100RoomScreen>(
            *services.b100, [weak = services.avatars](const std::string& qq, bool revalidate) -> B100AvatarLoader {
                std::shared_ptr<QqAvatars> avatars = weak.lock();
                if (avatars == nullptr) {
                    return [] { return QImage(); };
                }
                return [avatars, qq, revalidate] { return avatars->load(qq, revalidate); };
            }));
    }
    screens.insert(screens.end(), services.more.begin(), services.more.end());
    return screens;
}

} // namespace app
