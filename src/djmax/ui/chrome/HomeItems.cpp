/*
 * Builds the rows of the home tab from the Steam state, appending them to the caller's list in
 * display order. homeTabItems() puts the refresh message first and hands the rest to homeItems().
 * Until the store index is there, that part is a single loading row; afterwards it holds a pass
 * row, the dated packs if there are some, the deals entry and possibly an error row. Nothing is
 * kept between calls, so the time and the region come in as arguments.
 */
#include "djmax/ui/chrome/HomeItems.h"

#include "core/text/Whitespace.h"
#include "djmax/data/steam/SteamProductList.h"
#include "djmax/data/steam/SteamState.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <exception>

namespace djmax::ui {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Requires steam.index to be set, since the lambda dereferences it unchecked; homeItems() returns
// early without one. A season with no entry in steam.passes counts as still running.
bool seasonEnded(const SteamState& steam, std::int64_t now)
{
    const auto pass = std::find_if(steam.passes.begin(), steam.passes.end(),
        [&](const SteamPass& each) { return each.season == steam.index->season; });
    if (pass == steam.passes.end()) {
        return false;
    }
    try {
        return pass->hasEnded(now);
    } catch (const std::exception&) {
        // A season whose dates cannot be read is shown as running rather than breaking the page.
        return false;
    }
}

// Shared by the pass card and the pack carousel, so a renamed field affects both.
QVariantMap productPayload(const SteamProduct& product)
{
    return {{QStringLiteral("appId"), product.appId}, {QStringLiteral("name"), qs(product.name)},
        {QStringLiteral("releaseDate"), qs(product.releaseDate)}, {QStringLiteral("image"), qs(product.image)}};
}

} // namespace

void homeItems(QList<design::KeyedItem>& items, const SteamState& steam, const std::string& region,
    std::int64_t now)
{
    if (!steam.index) {
        items.append({QString(), QStringLiteral("home-loading"), QVariantMap{{QStringLiteral("heading"),
                                                                   QStringLiteral("正在准备首页")}}});
        return;
    }
    const SteamIndex& index = *steam.index;
    const bool ended = seasonEnded(steam, now);
    const bool passOpen = steam.passState == "available" || steam.passState == "recent";
    if (index.pass && passOpen && !ended) {
        items.append({QStringLiteral("current-pass"), QStringLiteral("current-pass"),
            QVariantMap{{QStringLiteral("season"), index.season}, {QStringLiteral("region"), qs(region)},
                {QStringLiteral("pass"), productPayload(*index.pass)}}});
    } else {
        // The note tells two cases apart. State "available" with a season past its end gives 敬请期待,
        // as does "gap"; state "available" with no pass product in the index gives 查看通行证.
        const bool waiting = steam.passState == "gap" || ended;
        items.append({QStringLiteral("pass-archive-entry"), QStringLiteral("pass-archive-entry"),
            QVariantMap{{QStringLiteral("note"), waiting ? QStringLiteral("敬请期待") : QStringLiteral("查看通行证")}}});
    }

    QVariantList latest;
    for (const SteamProduct& product : steamProducts(index.products, "", true)) {
        // The limit counts dated packs, not products looked at. Of seven products with the second
        // undated, the first, third, fourth, fifth and sixth are taken and the loop stops at the
        // seventh.
        if (latest.size() == static_cast<qsizetype>(LATEST_PACK_COUNT)) {
            break;
        }
        if (!core::text::isBlank(product.releaseDate)) {
            latest.append(productPayload(product));
        }
    }
    if (!latest.isEmpty()) {
        // Prices being fetched for another region do not mark this carousel as loading.
        const bool loading = steam.busyRegion && *steam.busyRegion == region;
        items.append({QStringLiteral("latest-packs"), QStringLiteral("latest-packs"),
            QVariantMap{{QStringLiteral("products"), latest}, {QStringLiteral("loading"), loading},
                {QStringLiteral("region"), qs(region)}}});
    }
    items.append({QStringLiteral("deals-entry"), QStringLiteral("deals-entry"), QVariantMap{}});

    if (steam.homeError || steam.errors.contains(region)) {
        // Retry is disabled while the home data or this region is being fetched, so a second
        // request cannot be started from this row meanwhile.
        const bool retryEnabled = !steam.homeBusy && !(steam.busyRegion && *steam.busyRegion == region);
        items.append({QString(), QStringLiteral("steam-error"),
            QVariantMap{{QStringLiteral("retryEnabled"), retryEnabled}}});
    }
}

void homeTabItems(QList<design::KeyedItem>& items, const std::optional<HomeRefreshResult>& refresh,
    const SteamState& steam, const std::string& region, std::int64_t now)
{
    if (refresh && refresh->game == "djmax") {
        items.append({QStringLiteral("home-refresh-result"), QStringLiteral("note"),
            QVariantMap{{QStringLiteral("text"), qs(refresh->message)}}});
    }
    homeItems(items, steam, region, now);
}

} // namespace djmax::ui
