#include "app/OsuRoomScreens.h"

#include "app/Application.h"
#include "app/PreviewPlatformSetup.h"
#include "app/RoomMount.h"

#include "account/ui/personal/PersonalRoomScreen.h"
#include "osu/ui/about/OsuAboutScreen.h"
#include "osu/ui/history/HistoryScreen.h"
#include "osu/ui/mine/OsuMineScreen.h"
#include "osu/ui/online/OnlineScreen.h"
#include "osu/ui/presentation/desktop/DesktopArtworkPictures.h"
#include "osu/ui/preview/PreviewScreen.h"
#include "osu/ui/scores/ScoresScreen.h"
#include "osu/ui/search/SearchScreen.h"
#include "osu/ui/toolbox/ToolboxScreen.h"
#include "osu/ui/tools/OsuToolsScreen.h"

#include "ui/export/desktop/ExportFolders.h"
#include "ui/room/RoomPages.h"

#include "core/async/SystemClock.h"

#include <exception>

namespace app {

OsuRoomScreenList osuRoomScreens(std::function<account::ui::personal::PersonalServices()> personal,
    std::function<osu::preview::PreviewPlatform()> preview, std::optional<osu::ui::ProfileCardEnvironment> card)
{
    namespace personalPages = account::ui::personal;
    return {
        std::make_shared<osu::ui::OsuToolsScreen>(),
        std::make_shared<osu::ui::ToolboxScreen>(),
        std::make_shared<osu::ui::HistoryScreen>(),
        std::make_shared<osu::ui::PreviewScreen>(std::move(preview)),
        std::make_shared<osu::ui::OsuMineScreen>(),
        // The app's About page, over what the personal pages are given of the app.
        std::make_shared<osu::ui::OsuAboutScreen>([personal](osu::ui::OsuRoomContext&) { return personal().about; }),
        std::make_shared<osu::ui::online::OnlineScreen<osu::ui::OsuRoomContext>>(),
        // Saved artwork goes into the app's folder under Pictures; without the caches folder for its
        // working copies there is nowhere to save, and every save says so.
        std::make_shared<osu::ui::ScoresScreen<osu::ui::OsuRoomContext>>(
            []() -> std::shared_ptr<osu::ui::ArtworkPictures> {
                try {
                    return std::make_shared<osu::ui::DesktopArtworkPictures>(
                        ::ui::ExportFolders::standard(), core::systemClock());
                } catch (const std::exception&) {
                    return nullptr;
                }
            }),
        std::make_shared<osu::ui::ProfileCardScreen<osu::ui::OsuRoomContext>>(std::move(card)),
        std::make_shared<osu::ui::SearchScreen>(),
        // Appearance (without the song-title language) and the account centre; the room has its own
        // personal tab.
        std::make_shared<personalPages::PersonalRoomScreen<osu::ui::OsuRoomContext>>(
            personalPages::PersonalPlacement { std::nullopt, false, false, false, false },
            [personal = std::move(personal)](osu::ui::OsuRoomContext&) { return personal(); }),
    };
}

OsuRoomScreenList applicationOsuScreens(RoomMount& mount, Application& application)
{
    return osuRoomScreens([&mount] { return mount.personalServices(); },
        desktopPreviewPlatform(application.userDefaults()), mount.osuCard());
}

std::shared_ptr<const ::ui::room::RoomPages> osuRoomPages(const OsuRoomScreenList& screens)
{
    auto pages = std::make_shared<::ui::room::RoomPages>(
        ::ui::room::RoomPage { QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Osu/Room/OsuRoomPage.qml")), {} });
    for (const auto& screen : screens) {
        screen->fillPages(*pages);
    }
    return pages;
}

} // namespace app
