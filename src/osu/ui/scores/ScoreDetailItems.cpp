#include "osu/ui/scores/ScoreDetailItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/presentation/ScorePayloads.h"
#include "osu/ui/presentation/ScoreTexts.h"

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

[[nodiscard]] QVariantMap link(const std::string& label, const std::string& url, const std::string& origin)
{
    return { { QStringLiteral("label"), detailText(label) }, { QStringLiteral("url"), detailText(url) },
        { QStringLiteral("host"), detailText(originHost(origin)) } };
}

[[nodiscard]] QVariant payloadOf(
    const std::string& kind, const osu::online::OsuScore& score, const ScoreDetailSites& sites)
{
    const osu::online::OsuMap& map = score.map;
    const bool mania = score.mode == 3;
    if (kind == "source") {
        return QStringLiteral("veyra · 公开成绩");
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
        return QVariantMap { { QStringLiteral("preview"), QStringLiteral("预览此难度") },
            { QStringLiteral("analyse"), map.mode == 3 ? QStringLiteral("使用 mania 分析") : QString() } };
    }
    if (kind == "unverified") {
        return QVariantMap { { QStringLiteral("note"),
                                 QStringLiteral("尚未确认对应的官方谱面，可在工具箱导入本地谱包进行预览或分析。") },
            { QStringLiteral("retry"), QStringLiteral("重试曲绘资料") } };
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
        return QVariantMap { { QStringLiteral("heading"), QStringLiteral("判定统计") },
            { QStringLiteral("rows"), rows }, { QStringLiteral("empty"), QStringLiteral("数据来源未提供判定明细") } };
    }
    // "info"
    QVariantList links;
    if (map.provider == "veyra" && score.id) {
        links.append(link("在veyra查看此成绩", sites.veyra + "/score/" + core::decimalText(*score.id), sites.veyra));
    }
    if (map.id && map.officialReference) {
        links.append(
            link("在 osu! 官网查看谱面", sites.official + "/beatmaps/" + core::decimalText(*map.id), sites.official));
    }
    return QVariantMap {
        { QStringLiteral("bpmLabel"), QStringLiteral("BPM") },
        { QStringLiteral("bpm"), detailText(osu::online::formatOptionalDecimal(map.bpm, 1)) },
        { QStringLiteral("lengthLabel"), QStringLiteral("时长") },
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
