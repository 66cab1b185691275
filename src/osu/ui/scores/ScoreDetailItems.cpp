#include "osu/ui/scores/ScoreDetailItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/presentation/ScorePayloads.h"
#include "osu/ui/presentation/ScoreTexts.h"
#include "osu/ui/scores/OsuScoresTexts.h"

#include "osu/data/VeyraSite.h"

#include "osu/online/OfficialImages.h"

#include "core/DecimalText.h"

#include <QVariantList>
#include <QVariantMap>

namespace osu::ui {

namespace {

[[nodiscard]] QString detailText(const std::string& value)
{
    return QString::fromStdString(value);
}

[[nodiscard]] QVariantMap link(const QString& label, const std::string& url, const std::string& origin)
{
    return { { QStringLiteral("label"), label }, { QStringLiteral("url"), detailText(url) },
        { QStringLiteral("host"), detailText(originHost(origin)) } };
}

[[nodiscard]] QVariant payloadOf(
    const std::string& kind, const osu::online::OsuScore& score, const ScoreDetailSites& sites)
{
    const osu::online::OsuMap& map = score.map;
    const bool mania = score.mode == 3;
    if (kind == "source") {
        return OsuScoresTexts::privatePublicScore();
    }
    if (kind == "hero") {
        return beatmapHeroPayload(map, map.provider == "veyra");
    }
    if (kind == "difficulty") {
        return QVariantList { detailText(modeLabel(score.mode)), detailText(map.version),
            detailText(osu::online::formatOptionalDecimal(map.stars, 2) + " ★") };
    }
    if (kind == "result") {
        return scoreSummaryPayload(score);
    }
    if (kind == "actions") {
        return QVariantMap { { QStringLiteral("preview"), OsuScoresTexts::previewDifficulty() },
            { QStringLiteral("analyse"), map.mode == 3 ? OsuScoresTexts::analyseMania() : QString() } };
    }
    if (kind == "unverified") {
        return QVariantMap { { QStringLiteral("note"), OsuScoresTexts::unverifiedNote() },
            { QStringLiteral("retry"), OsuScoresTexts::retryArtworkData() } };
    }
    if (kind == "judgements") {
        QVariantList rows;
        for (const JudgementRow& row : judgementRows(score.statistics, mania)) {
            QVariantList entries;
            for (const auto& [label, value] : row) {
                entries.append(QVariantMap {
                    { QStringLiteral("label"), detailText(label) }, { QStringLiteral("value"), detailText(value) } });
            }
            rows.append(QVariant(entries));
        }
        return QVariantMap { { QStringLiteral("heading"), OsuScoresTexts::judgements() },
            { QStringLiteral("rows"), rows }, { QStringLiteral("empty"), OsuScoresTexts::noJudgements() } };
    }
    // "info"
    QVariantList links;
    if (map.provider == "veyra" && score.id) {
        links.append(
            link(OsuScoresTexts::viewOnPrivate(), sites.veyra + "/score/" + core::decimalText(*score.id), sites.veyra));
    }
    if (map.id && map.officialReference) {
        links.append(link(OsuScoresTexts::viewOnOfficial(), sites.official + "/beatmaps/" + core::decimalText(*map.id),
            sites.official));
    }
    return QVariantMap {
        { QStringLiteral("bpmLabel"), QStringLiteral("BPM") },
        { QStringLiteral("bpm"), detailText(osu::online::formatOptionalDecimal(map.bpm, 1)) },
        { QStringLiteral("lengthLabel"), OsuScoresTexts::length() },
        { QStringLiteral("length"), detailText(lengthText(map.length)) },
        { QStringLiteral("kind"), detailText(playKindLine(score.lazer, score.time, map.provider == "veyra")) },
        { QStringLiteral("converted"), detailText(convertedModeNote(score.mode, map.mode).value_or(std::string())) },
        { QStringLiteral("links"), links },
    };
}

} // namespace

std::vector<std::pair<std::string, std::string>> scoreDetailFrame(const osu::online::OsuScore& score)
{
    const osu::online::OsuMap& map = score.map;
    std::vector<std::pair<std::string, std::string>> frame;
    if (map.provider == "veyra") {
        frame.emplace_back("vey-ra-detail-source", "source");
    }
    frame.emplace_back("osu-score-hero", "hero");
    frame.emplace_back("osu-score-difficulty", "difficulty");
    frame.emplace_back("osu-score-result", "result");
    if (map.id && map.officialReference) {
        frame.emplace_back("osu-score-actions", "actions");
    }
    if (!map.officialReference) {
        frame.emplace_back("vey-ra-map-unverified", "unverified");
    }
    frame.emplace_back("osu-score-judgements", "judgements");
    frame.emplace_back("osu-score-info", "info");
    return frame;
}

QList<design::KeyedItem> scoreDetailItems(const osu::online::OsuScore& score, const ScoreDetailSites& sites)
{
    QList<design::KeyedItem> items;
    for (const auto& [key, kind] : scoreDetailFrame(score)) {
        items.append({ detailText(key), detailText(kind), payloadOf(kind, score, sites) });
    }
    return pageItems(std::move(items));
}

} // namespace osu::ui
