#include "osu/ui/search/MapDetailItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/presentation/ScorePayloads.h"
#include "osu/ui/presentation/ScoreTexts.h"
#include "osu/ui/search/OsuSearchTexts.h"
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
        { QStringLiteral("heading"), OsuSearchTexts::currentDifficulty() },
        { QStringLiteral("setId"), QString::number(set.id) },
        { QStringLiteral("title"), chosen ? mapDetailText(chosen->version) : OsuSearchTexts::selectDifficulty() },
        { QStringLiteral("note"), mapDetailText(chooserNote(chosen ? &*chosen : nullptr, set.maps.size())) },
        { QStringLiteral("options"), options },
    };
}

[[nodiscard]] QVariantMap metric(const QString& label, const std::string& value)
{
    return { { QStringLiteral("label"), label }, { QStringLiteral("value"), mapDetailText(value) } };
}

[[nodiscard]] QVariantMap facts(const OsuMapset& set, const OsuMap& map)
{
    return {
        { QStringLiteral("metrics"),
            QVariantList { metric(OsuSearchTexts::stars(), starsFact(map.stars)),
                metric(OsuSearchTexts::bpm(), bpmFact(map.bpm)),
                metric(OsuSearchTexts::length(), lengthText(map.length)) } },
        { QStringLiteral("tags"),
            QVariantList { mapDetailText(modeLabel(map.mode)), mapDetailText(statusTag(map, set)) } },
    };
}

[[nodiscard]] QVariantMap actions(const OsuMap& map)
{
    return {
        { QStringLiteral("preview"), OsuSearchTexts::previewDifficulty() },
        { QStringLiteral("analyse"), map.mode == 3 ? OsuSearchTexts::analyseMania() : QString() },
        { QStringLiteral("enabled"), map.id.has_value() },
    };
}

[[nodiscard]] QVariantMap link(const QString& label, const std::string& url, const std::string& origin)
{
    return { { QStringLiteral("label"), label }, { QStringLiteral("url"), mapDetailText(url) },
        { QStringLiteral("host"), mapDetailText(originHost(origin)) } };
}

[[nodiscard]] QVariantMap links(const OsuMapset& set, const OsuMap& map, const std::string& origin)
{
    QVariantList list;
    if (const std::optional<std::string> page = officialSetPage(origin, set.id)) {
        list.append(link(OsuSearchTexts::viewSetOnOfficial(), *page, origin));
    }
    if (const std::optional<std::string> page = officialBeatmapPage(origin, map.id)) {
        list.append(link(OsuSearchTexts::viewMapOnOfficial(), *page, origin));
    }
    return { { QStringLiteral("note"), mapDetailText(idNote(map.id, set.id)) }, { QStringLiteral("links"), list } };
}

} // namespace

QList<design::KeyedItem> mapDetailItems(const MapDetailInput& input)
{
    QList<design::KeyedItem> body;
    if (!input.set) {
        body.append({ QStringLiteral("osu-map-missing"), QStringLiteral("missing"), OsuSearchTexts::mapMissing() });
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
                { QStringLiteral("retry"), OsuSearchTexts::retryDetail() } } });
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
