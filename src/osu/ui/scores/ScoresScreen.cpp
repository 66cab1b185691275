#include "osu/ui/scores/ScoresScreen.h"

#include "osu/ui/presentation/ArtworkService.h"
#include "osu/ui/scores/ScoresController.h"

#include "osu/data/OsuSite.h"
#include "osu/data/VeyraSite.h"
#include "osu/online/OfficialImages.h"

#include "ui/platform/LinkOpener.h"

namespace osu::ui {

QObject* makeScoresController(ScoresParts parts)
{
    OsuRoomContext& context = parts.context;
    auto* artwork = new ArtworkService({ context.scope, context.images, osu::online::OfficialImages::fromEnvironment(),
        std::move(parts.pictures), nullptr });
    auto* links = new ::ui::LinkOpener(context.links);
    ScoresController::Services services { std::move(parts.online), context.view, context.messages, artwork, links,
        ScoreDetailSites { OsuSite::fromEnvironment().origin(), VeyraSite::fromEnvironment().siteOrigin },
        context.analyse, *context.selectedScore, context.scope, context.showScores, context.pagesSettled,
        context.shareCard };
    return new ScoresController(std::move(services), &context.room);
}

} // namespace osu::ui
