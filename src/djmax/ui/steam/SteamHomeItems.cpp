#include "djmax/ui/steam/SteamHomeItems.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "djmax/ui/steam/LatestPacksPager.h"
#include "djmax/ui/steam/PassCountdown.h"

#include <QVariantList>

namespace djmax::ui {
namespace {

const SteamPass* seasonOf(const SteamState& state, std::int32_t season)
{
    for (const SteamPass& pass : state.passes) {
        if (pass.season == season) {
            return &pass;
        }
    }
    return nullptr;
}

QVariantMap seasonCard(const SteamIndex& index, const SteamPass* season,
    const std::map<std::int32_t, SteamQuote>* quotes, bool loading, const SteamScreenContext& context)
{
    QVariantMap card = productPayload(*index.pass, quoteOf(quotes, index.pass->appId), loading, context);
    card.insert(QStringLiteral("season"), QStringLiteral("SEASON ") + QString::number(index.season));
    card.insert(QStringLiteral("hasSeason"), season != nullptr);
    if (season != nullptr) {
        card.insert(QStringLiteral("dateRange"), SteamTexts::dateRange(QString::fromStdString(passDateRange(*season))));
        const auto countdown = passCountdown(*season, context.now);
        card.insert(QStringLiteral("countdown"), countdown ? QString::fromStdString(countdown->text) : QString());
        card.insert(QStringLiteral("urgent"), countdown && countdown->urgent);
    }
    return card;
}

} // namespace

QList<design::KeyedItem> homeItems(const SteamState& state, std::string_view region, const SteamScreenContext& context,
    const std::optional<std::string>& refreshResult)
{
    QList<design::KeyedItem> items;
    if (refreshResult) {
        items.append({ QStringLiteral("home-refresh-result"), QStringLiteral("refresh-result"),
            QVariantMap { { QStringLiteral("text"), QString::fromStdString(*refreshResult) } } });
    }
    if (!state.index) {
        items.append({ QStringLiteral("steam-preparing"), QStringLiteral("preparing"), {} });
        return items;
    }
    const SteamIndex& index = *state.index;
    const auto* quotes = regionQuotes(state, region);
    const bool loading = state.busyRegion && *state.busyRegion == region;
    const SteamPass* season = seasonOf(state, index.season);
    const bool ended = season != nullptr && passEnded(*season, context.now);

    const bool onSale = state.passState == PASS_STATE_AVAILABLE || state.passState == PASS_STATE_RECENT;
    if (index.pass && onSale && !ended) {
        items.append({ QStringLiteral("current-pass"), QStringLiteral("season-card"),
            seasonCard(index, season, quotes, loading, context) });
    } else {
        const bool waiting = state.passState == PASS_STATE_GAP || ended;
        items.append({ QStringLiteral("pass-archive-entry"), QStringLiteral("pass-entry"),
            QVariantMap { { QStringLiteral("note"), waiting ? SteamTexts::comingSoon() : SteamTexts::viewPass() } } });
    }

    const std::vector<SteamProduct> packs = latestSteamPacks(index.products);
    if (!packs.empty()) {
        QVariantList pages;
        pages.reserve(static_cast<qsizetype>(packs.size()));
        for (const SteamProduct& pack : packs) {
            pages.append(productPayload(pack, quoteOf(quotes, pack.appId), loading, context));
        }
        items.append({ QStringLiteral("latest-packs"), QStringLiteral("latest-packs"),
            QVariantMap { { QStringLiteral("packs"), pages } } });
    }

    items.append({ QStringLiteral("deals-entry"), QStringLiteral("deals-entry"), {} });

    const bool regionFailed = state.errors.contains(std::string(region));
    if (state.homeError || regionFailed) {
        items.append({ QStringLiteral("steam-update-failed"), QStringLiteral("update-failed"),
            QVariantMap { { QStringLiteral("retryEnabled"), !state.homeBusy && !loading } } });
    }
    return items;
}

} // namespace djmax::ui
