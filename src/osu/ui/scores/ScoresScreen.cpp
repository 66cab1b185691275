#include "osu/ui/scores/ScoresScreen.h"

#include "osu/ui/presentation/ArtworkService.h"
#include "osu/ui/scores/ScoresController.h"

#include "osu/data/OsuSite.h"
#include "osu/data/VeyraSite.h"
#include "osu/engine/AnalysisOptions.h"
#include "osu/engine/OsuToolbox.h"
#include "osu/online/OfficialImages.h"

#include "ui/platform/LinkOpener.h"

#include "core/DecimalText.h"

namespace osu::ui {

QObject* makeScoresController(ScoresParts parts)
{
    OsuRoomContext& context = parts.context;
    auto* artwork = new ArtworkService({ context.scope, context.images, osu::online::OfficialImages::fromEnvironment(),
        std::move(parts.pictures), nullptr });
    auto* links = new ::ui::LinkOpener(context.links);
    ScoresController::Services services { std::move(parts.online), context.view, context.messages, artwork, links,
        ScoreDetailSites { OsuSite::fromEnvironment().origin(), VeyraSite::fromEnvironment().siteOrigin }, {} };
    if (context.toolbox != nullptr) {
        services.analyse = [toolbox = context.toolbox, source = context.source, analyser = context.analyser](
                               std::int64_t beatmapId, const std::string& mods) {
            toolbox->setInput(core::decimalText(beatmapId));
            toolbox->setOptions(engine::withScoreMods(toolbox->options().value(), mods));
            toolbox->download(source, analyser);
        };
    }
    return new ScoresController(std::move(services), &context.room);
}

} // namespace osu::ui
