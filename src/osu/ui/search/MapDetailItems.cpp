#include "osu/ui/search/MapDetailItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/presentation/ScorePayloads.h"
#include "osu/ui/presentation/ScoreTexts.h"
#include "osu/ui/search/SearchTexts.h"

#include "osu/data/VeyraSite.h"

#include <QVariantList>
#include <QVariantMap>

namespace osu::ui {

using osu::online::OsuMap;
using osu::online::OsuMapset;

namespace {

[[nodiscard]] QString mapDetailText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

[[nodiscard]] QVariantMap hero(const OsuMapset& set)
{
    OsuMap header;
    header.title = set.title;
    header.artist = set.artist;
    header.creator = set.creator;
    header.cover = set.cover;
    header.status = set.status;
    return beatmapHeroPayload(header, false);
}

[[nodiscard]] QVariantMap chooser(const OsuMapset& set, const std::optional<OsuMap>& chosen)
{
    QVariantList options;
    options.reserve(static_cast<qsizetype>(set.maps.size()));
    for (const OsuMap& map : set.maps) {
        options.append(QVariantMap {
            // Ids go as text: QML's numbers lose 64-bit ones.
            { QStringLiteral("id"), map.id ? QString::number(*map.id) : QString() },
            { QStringLiteral("version"), mapDetailText(map.version) },
            { QStringLiteral("note"), mapDetailText(difficultyNote(map)) },
            { QStringLiteral("enabled"), map.id.has_value() },
        });
    }
    return {
        { QStringLiteral("heading"), QStringLiteral("当前难度") },
        { QStringLiteral("setId"), QString::number(set.id) },
        { QStringLiteral("title"), chosen ? mapDetailText(chosen->version) : QStringLiteral("选择难度") },
        { QStringLiteral("note"), mapDetailText(chooserNote(chosen ? &*chosen : nullptr, set.maps.size())) },
        { QStringLiteral("options"), options },
    };
}

[[nodiscard]] QVariantMap metric(const char16_t* label, const std::string& value)
{
    return { { QStringLiteral("label"), QString::fromUtf16(label) },
        { QStringLiteral("value"), mapDetailText(value) } };
}

[[nodiscard]] QVariantMap facts(const OsuMapset& set, const OsuMap& map)
{
    return {
        { QStringLiteral("metrics"),
            QVariantList { metric(u"星级", starsFact(map.stars)), metric(u"BPM", bpmFact(map.bpm)),
                metric(u"时长", lengthText(map.length)) } },
        { QStringLiteral("tags"),
            QVariantList { mapDetailText(modeLabel(map.mode)), mapDetailText(statusTag(map, set)) } },
    };
}

[[nodiscard]] QVariantMap actions(const OsuMap& map)
{
    return {
        { QStringLiteral("preview"), QStringLiteral("预览此难度") },
        { QStringLiteral("analyse"), map.mode == 3 ? QStringLiteral("使用 mania 分析") : QString() },
        { QStringLiteral("enabled"), map.id.has_value() },
    };
}

[[nodiscard]] QVariantMap link(const char16_t* label, const std::string& url, const std::string& origin)
{
    return { { QStringLiteral("label"), QString::fromUtf16(label) }, { QStringLiteral("url"), mapDetailText(url) },
        { QStringLiteral("host"), mapDetailText(originHost(origin)) } };
}

[[nodiscard]] QVariantMap links(const OsuMapset& set, const OsuMap& map, const std::string& origin)
{
    QVariantList list;
    if (const std::optional<std::string> page = officialSetPage(origin, set.id)) {
        list.append(link(u"在 osu! 官网查看谱包", *page, origin));
    }
    if (const std::optional<std::string> page = officialBeatmapPage(origin, map.id)) {
        list.append(link(u"在 osu! 官网查看难度", *page, origin));
    }
    return { { QStringLiteral("note"), mapDetailText(idNote(map.id, set.id)) }, { QStringLiteral("links"), list } };
}

} // namespace

QList<design::KeyedItem> mapDetailItems(const MapDetailInput& input)
{
    QList<design::KeyedItem> body;
    if (!input.set) {
        body.append({ QStringLiteral("osu-map-missing"), QStringLiteral("missing"),
            QStringLiteral("该谱面详情尚未加载，请返回搜索结果重新打开。") });
        return pageItems(std::move(body));
    }
    const OsuMapset& set = *input.set;
    body.append({ QStringLiteral("osu-map-hero"), QStringLiteral("hero"), hero(set) });
    if (input.loading) {
        body.append({ QStringLiteral("osu-map-loading"), QStringLiteral("skeleton"), QVariant() });
    }
    if (input.error) {
        body.append({ QStringLiteral("osu-map-error"), QStringLiteral("error"),
            QVariantMap { { QStringLiteral("text"), mapDetailText(*input.error) },
                { QStringLiteral("retry"), QStringLiteral("重试加载详情") } } });
    }
    if (!set.maps.empty()) {
        body.append(
            { QStringLiteral("osu-map-difficulties"), QStringLiteral("difficulties"), chooser(set, input.chosen) });
    }
    if (input.chosen) {
        body.append({ QStringLiteral("osu-map-info"), QStringLiteral("info"), facts(set, *input.chosen) });
        body.append({ QStringLiteral("osu-map-actions"), QStringLiteral("actions"), actions(*input.chosen) });
        body.append(
            { QStringLiteral("osu-map-links"), QStringLiteral("links"), links(set, *input.chosen, input.siteOrigin) });
    }
    return pageItems(std::move(body));
}

} // namespace osu::ui
