#include "osu/ui/search/SearchScreen.h"

#include "osu/ui/presentation/ArtworkService.h"
#include "osu/ui/search/SearchController.h"

#include "osu/online/OfficialImages.h"
#include "osu/online/OsuOnline.h"
#include "osu/online/OsuSearch.h"

#include "ui/platform/LinkOpener.h"
#include "ui/room/RoomPages.h"

namespace osu::ui {

void SearchScreen::fillPages(::ui::room::RoomPages& pages) const
{
    pages.setRoutePage(
        QStringLiteral("search"), { QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Osu/Search/SearchPage.qml")), id() });
    pages.setRoutePage(QStringLiteral("map-detail"),
        { QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Osu/Search/MapDetailPage.qml")), id() });
}

QObject* SearchScreen::attach(OsuRoomContext& context) const
{
    const std::shared_ptr<osu::online::OsuOnline>& online = context.osuOnline();
    if (online == nullptr || context.search == nullptr) {
        return nullptr;
    }
    const osu::online::OfficialImages& hosts = osu::online::OfficialImages::fromEnvironment();
    auto* artwork = new ArtworkService({ context.scope, context.images, hosts, nullptr, nullptr, context.report });
    auto* links = new ::ui::LinkOpener(context.links);
    return new SearchController({ online, context.search, context.view, artwork, links, hosts.site().origin(),
                                    context.analyse, context.previewMap, context.memory },
        &context.room);
}

} // namespace osu::ui
