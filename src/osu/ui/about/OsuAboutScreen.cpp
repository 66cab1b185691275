#include "osu/ui/about/OsuAboutScreen.h"

#include "osu/ui/about/OsuAboutSources.h"

#include "osu/data/OsuSite.h"
#include "osu/data/VeyraSite.h"
#include "osu/preview/PreviewMirrors.h"

#include "account/ui/personal/AboutController.h"
#include "core/AboutLinks.h"
#include "ui/room/RoomPages.h"

#include <utility>

namespace osu::ui {

OsuAboutScreen::OsuAboutScreen(Services services)
    : services_(std::move(services))
{
}

void OsuAboutScreen::fillPages(::ui::room::RoomPages& pages) const
{
    pages.setRoutePage(QStringLiteral("about"),
        { QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Account/Personal/AboutRoomPage.qml")), id() });
}

QObject* OsuAboutScreen::attach(OsuRoomContext& context) const
{
    account::ui::personal::AboutServices services;
    if (services_) {
        services = services_(context);
    } else {
        services.links = core::AboutLinks::fromBuild();
        services.licenses = ::ui::appLicenses(context.readShipped);
    }
    services.roomSources
        = [read = context.readShipped,
              sites = OsuSourceSites { OsuSite::official().origin() + "/docs/index.html", VeyraSite::built().siteOrigin,
                  preview::PreviewMirrors::fromBuild().nerinyan }] { return osuAboutSources(read, sites); };
    return new account::ui::personal::AboutController(
        account::ui::personal::AboutContext {
            std::move(services), context.links, context.view, context.scope, context.report, {} },
        &context.room);
}

} // namespace osu::ui
