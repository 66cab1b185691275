#include "osu/ui/preview/PreviewScreen.h"

#include "osu/ui/preview/PreviewController.h"

#include "ui/room/RoomPages.h"

#include <utility>

namespace osu::ui {

PreviewScreen::PreviewScreen(std::function<preview::PreviewPlatform()> platform)
    : platform_(std::move(platform))
{
}

void PreviewScreen::fillPages(::ui::room::RoomPages& pages) const
{
    pages.setRoutePage(
        QStringLiteral("preview"), { QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Osu/Preview/PreviewPage.qml")), id() });
}

QObject* PreviewScreen::attach(OsuRoomContext& context) const
{
    return new PreviewController(
        { platform_ ? platform_() : preview::PreviewPlatform {}, context.clock, context.scope, context.report,
            context.links, context.fileChooser, &context.view, context.fullscreenStage, context.memory },
        &context.room);
}

} // namespace osu::ui
