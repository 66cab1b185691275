#include "osu/ui/scores/ScoresScreen.h"

#include "osu/ui/presentation/ArtworkService.h"
#include "osu/ui/scores/ScoresController.h"

#include "osu/data/OsuSite.h"
#include "osu/data/VeyraSite.h"
#include "osu/engine/AnalysisOptions.h"
#include "osu/engine/OsuToolbox.h"
#include "osu/online/OfficialImages.h"

#include "ui/platform/LinkOpener.h"

namespace osu::ui {

QObject* makeScoresController(ScoresParts parts)
{
    OsuRoomContext& context = parts.context;
    auto* artwork = new ArtworkService({ context.scope, context.images, osu::online::OfficialImages::fromEnvironment(),
        std::move(parts.pictures), nullptr, context.report });
    auto* links = new ::ui::LinkOpener(context.links);
    ScoresController::Services services { std::move(parts.online), context.view, context.messages, artwork, links,
        ScoreDetailSites { OsuSite::fromEnvironment().origin(), VeyraSite::fromEnvironment().siteOrigin }, {},
        *context.selectedScore, context.scope, context.showScores, context.pagesSettled, context.shareCard };
    services.report = context.report;
    if (context.analyse) {
        services.analyse = [toolbox = context.toolbox, analyse = context.analyse](
                               const osu::online::OsuMap& map, const std::string& mods) {
            // The analysis asks for what the score was played with; the algorithm and the MinaCalc
            // version stay the user's.
            if (toolbox != nullptr && map.id) {
                toolbox->setOptions(engine::withScoreMods(toolbox->options().value(), mods));
            }
            analyse(map);
        };
    }
    return new ScoresController(std::move(services), &context.room);
}

} // namespace osu::ui
