#include "djmax/ui/steam/SteamDealsItems.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "djmax/data/steam/SteamProductList.h"
#include "djmax/data/steam/SteamRegions.h"
#include "djmax/ui/steam/SteamScreenTexts.h"

#include "core/text/Whitespace.h"

#include <QVariantList>

namespace djmax::ui {

QList<design::KeyedItem> steamDealsItems(
    const SteamState& state, const SteamDealsChoice& choice, const SteamScreenContext& context)
{
    const auto* quotes = regionQuotes(state, choice.region);
    const std::vector<SteamProduct> packs = state.index
        ? steamProducts(state.index->products, choice.query, choice.newestFirst)
        : std::vector<SteamProduct> {};
    const bool busy = state.busyRegion && *state.busyRegion == choice.region;

    QList<design::KeyedItem> items;
    items.reserve(static_cast<qsizetype>(packs.size()) + 2);
    items.append({ QStringLiteral("steam-controls"), QStringLiteral("controls"),
        QVariantMap {
            { QStringLiteral("regionLabel"), QString::fromStdString(steamRegionText(choice.region)) },
            { QStringLiteral("busy"), busy },
            { QStringLiteral("failed"), state.errors.contains(choice.region) },
            { QStringLiteral("sortLabel"), choice.newestFirst ? SteamTexts::newestFirst() : SteamTexts::oldestFirst() },
        } });
    if (packs.empty()) {
        items.append({ QStringLiteral("steam-empty"), QStringLiteral("empty"),
            QVariantMap { { QStringLiteral("text"),
                core::text::isBlank(choice.query) ? SteamTexts::noPackData() : SteamTexts::noMatchingPack() } } });
    }
    for (const SteamProduct& pack : packs) {
        items.append({ QStringLiteral("steam:") + QString::number(pack.appId), QStringLiteral("pack"),
            productPayload(pack, quoteOf(quotes, pack.appId), busy, context) });
    }
    return items;
}

} // namespace djmax::ui
