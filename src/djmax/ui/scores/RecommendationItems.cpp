#include "djmax/ui/scores/RecommendationItems.h"

#include "djmax/ui/scores/ScoresTexts.h"

#include "core/TextFormat.h"
#include "djmax/domain/Recommendation.h"
#include "djmax/domain/RecommendationEvent.h"
#include "djmax/domain/RecommendationResult.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/scores/RecommendationProgress.h"
#include "djmax/ui/scores/ScoreItems.h"
#include "djmax/ui/scores/SongLookup.h"

#include <QSet>
#include <QStringList>
#include <QVariantMap>

namespace djmax::ui {

namespace {

QString recommendationText(const std::string& value)
{
    return QString::fromStdString(value);
}

const Song* recommendedSong(const RecommendationInputs& inputs, std::int32_t title)
{
    return inputs.songs == nullptr ? nullptr : inputs.songs->find(title);
}

std::string recommendedTitle(const RecommendationInputs& inputs, std::int32_t title)
{
    const Song* song = recommendedSong(inputs, title);
    std::optional<std::string> name = song != nullptr && inputs.title ? inputs.title(song) : std::nullopt;
    return name ? *name : core::format(ScoresTexts::songNumberPattern().toStdString(), { title });
}

void mainPick(const RecommendationInputs& inputs, const Recommendation& pick, QList<design::KeyedItem>& items)
{
    design::KeyedItem card = recordItem(QStringLiteral("recommendation-main"), pick.record,
        recommendedSong(inputs, pick.record.title), std::nullopt, mainPickDetail(pick));
    card.kind = QStringLiteral("main");
    items.append(card);
    items.append({ QStringLiteral("recommendation-details"), QStringLiteral("details"),
        QVariantMap { { QStringLiteral("rates"),
                          recommendationText(core::format("%.2f%% → %.2f%%", { pick.record.score, pick.target })) },
            { QStringLiteral("gain"), recommendationText(core::format("+%.2f DJP", { pick.gain })) },
            { QStringLiteral("safety"), pick.safe ? ScoresTexts::saferPick() : ScoresTexts::riskyPick() },
            { QStringLiteral("reasons"),
                recommendationText(
                    core::format(ScoresTexts::reasonsPattern().toStdString(), { pick.effectiveSamples })) },
            { QStringLiteral("busy"), inputs.busy } } });
}

void alternates(const RecommendationInputs& inputs, std::size_t selected, QList<design::KeyedItem>& items)
{
    const std::size_t count = inputs.list.size() - 1;
    if (count == 0) {
        return;
    }
    items.append(
        { QStringLiteral("alternates-heading"), QStringLiteral("heading"), ScoresTexts::alternatesHeading(count) });
    QSet<QString> keys;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < inputs.list.size() && shown < 10; ++i) {
        if (i == selected) {
            continue;
        }
        ++shown;
        const Recommendation& item = inputs.list[i];
        const QString key = QStringLiteral("alternate:") + recommendationText(item.record.key());
        if (keys.contains(key)) {
            continue;
        }
        keys.insert(key);
        items.append({ key, QStringLiteral("alternate"),
            QVariantMap { { QStringLiteral("title"), recommendationText(recommendedTitle(inputs, item.record.title)) },
                { QStringLiteral("line"),
                    recommendationText(item.record.pattern
                        + core::format(
                            " · %.2f%% → %.2f%% · +%.2f DJP", { item.record.score, item.target, item.gain })) },
                { QStringLiteral("index"), static_cast<int>(i) },
                { QStringLiteral("record"), QVariant::fromValue(item.record) } } });
    }
}

QVariantMap progressPayload(const RecommendationInputs& inputs)
{
    const RecommendationProgress progress = recommendationProgress(
        inputs.events, inputs.button, inputs.now, [&inputs](std::int32_t title) -> std::optional<std::string> {
            const Song* song = recommendedSong(inputs, title);
            return song != nullptr && inputs.title ? inputs.title(song) : std::nullopt;
        });
    QStringList lines;
    for (const std::string& line : progress.lines) {
        lines.append(recommendationText(line));
    }
    return { { QStringLiteral("recommended"), ScoresTexts::recommendedCount(progress.recommended) },
        { QStringLiteral("improved"), ScoresTexts::improvedCount(progress.improved) },
        { QStringLiteral("reached"), ScoresTexts::reachedCount(progress.reached) },
        { QStringLiteral("lines"), lines } };
}

} // namespace

std::string mainPickDetail(const Recommendation& pick)
{
    std::string detail = pick.record.newTab.value_or(false) ? "B30" : "B70";
    detail += " · ";
    detail += (pick.inside ? ScoresTexts::insideBoard() : ScoresTexts::entersBoard()).toStdString();
    return detail;
}

QList<design::KeyedItem> recommendationItems(const RecommendationInputs& inputs)
{
    QList<design::KeyedItem> items;
    const bool picked = inputs.selected >= 0 && static_cast<std::size_t>(inputs.selected) < inputs.list.size();
    if (picked) {
        const auto selected = static_cast<std::size_t>(inputs.selected);
        mainPick(inputs, inputs.list[selected], items);
        alternates(inputs, selected, items);
    } else {
        const QString message = inputs.busy || inputs.result == nullptr ? ScoresTexts::calculating()
                                                                        : recommendationText(inputs.result->message);
        items.append({ QStringLiteral("recommendation-empty"), QStringLiteral("empty"), message });
    }
    items.append({ QStringLiteral("recommendation-progress"), QStringLiteral("progress"), progressPayload(inputs) });
    return items;
}

} // namespace djmax::ui
