#include "DemoJson.h"
#include "DemoServices.h"
#include "DemoSteamCatalog.h"

#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/steam/SteamPriceText.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/CurrentTime.h"
#include "support/FakePriceFeed.h"
#include "support/FakePriceHistory.h"

#include <array>
#include <charconv>
#include <memory>
#include <string>
#include <utility>

namespace demo {

namespace {

constexpr std::int64_t kDaySeconds = 86'400;
// The maker's feed covers these regions; the others come from the store.
constexpr std::array<std::string_view, 2> kFeedRegions { "cn", "jp" };
// The feed's prices were read from the store this long before it answers.
constexpr std::int64_t kFeedAgeMillis = 5 * 60'000;
// The lowest price the service ever saw, below anything in the 90 days it returns.
constexpr std::int32_t kAllTimeLow = 70;

/// A price change the service recorded: `daysAgo` days before today, the discount from then on.
struct Change {
    std::int64_t daysAgo;
    std::int32_t discount;
};

// Two sales that ended within the 90 days, the first of them the lowest.
constexpr std::array<Change, 5> kPast { Change { 89, 0 }, Change { 62, 60 }, Change { 48, 0 }, Change { 25, 25 },
    Change { 18, 0 } };

std::string feedDocument(const DemoSteamCatalog& catalog)
{
    const std::int64_t now = core::currentTimeMillis();
    std::string regions;
    for (const std::string_view region : kFeedRegions) {
        std::string quotes;
        for (const djmax::SteamProduct& product : catalog.products()) {
            if (const std::optional<DemoPrice> price = catalog.storePrice(product.appId, region)) {
                appendItem(quotes,
                    R"({"appId":)" + std::to_string(product.appId) + R"(,"price_overview":)" + price->overviewJson()
                        + "}");
            }
        }
        appendItem(regions,
            jsonText(region) + R"(:{"currency":)" + jsonText(*djmax::steamCurrency(region)) + R"(,"observedAt":)"
                + std::to_string(now - kFeedAgeMillis) + R"(,"quotes":[)" + quotes + "]}");
    }
    return R"({"schema":1,"source":"steam-appdetails","generatedAt":)" + std::to_string(now) + R"(,"regions":{)"
        + regions + "}}";
}

std::string historyPoint(const DemoPrice& price, std::int64_t date)
{
    return R"({"currency":)" + jsonText(price.currency) + R"(,"date":)" + std::to_string(date) + R"(,"price":)"
        + jsonText(djmax::hundredthsText(price.paid())) + R"(,"discount":)" + std::to_string(price.discount) + "}";
}

/// 90 days that end today at the store's price of today, with two sales that ended before it.
testing_support::Reply historyReply(
    const DemoSteamCatalog& catalog, const std::string& appId, const std::string& region)
{
    std::int32_t id = 0;
    if (std::from_chars(appId.data(), appId.data() + appId.size(), id).ec != std::errc()) {
        return testing_support::reply(404);
    }
    const std::optional<DemoPrice> price = catalog.historyPrice(id, region);
    if (!price) {
        return testing_support::reply(404);
    }
    const std::int64_t today = core::currentTimeMillis() / 1000 / kDaySeconds * kDaySeconds;
    std::string points;
    for (const Change& change : kPast) {
        points += historyPoint(price->withDiscount(change.discount), today - change.daysAgo * kDaySeconds) + ",";
    }
    if (price->discount > 0) {
        points += historyPoint(*price, today - 3 * kDaySeconds) + ",";
    }
    points += historyPoint(*price, today);
    return testing_support::jsonReply(200,
        R"({"status":"ok","result":{"prices":[)" + points + R"(],"lowest_info_v2":{"currency":)"
            + jsonText(price->currency) + R"(,"price":)"
            + jsonText(djmax::hundredthsText(price->withDiscount(kAllTimeLow).paid())) + "}}}");
}

} // namespace

void registerPriceServices(DemoServices& services)
{
    const auto catalog = std::make_shared<const DemoSteamCatalog>(
        djmax::DirectoryResourceRoot(djmax::DirectoryResourceRoot::defaultDirectory()));

    auto& history = services.keep(std::make_unique<testing_support::FakePriceHistory>());
    history.setFallback([catalog](const std::string& appId, const std::string& region) {
        return historyReply(*catalog, appId, region);
    });
    services.note("price history: 90 days of every product in every region with two ended sales and an all-time low, "
                  "ending today");
    services.set("SCORVANE_PRICE_HISTORY_ORIGIN", history.server().baseUrl());

    auto& feed = services.keep(std::make_unique<testing_support::FakePriceFeed>());
    feed.setManaged([catalog] { return feedDocument(*catalog); });
    services.note("price feed: the maker's document prices mainland China and Japan, observed five minutes ago");
    services.set("SCORVANE_PRICE_FEED_ORIGIN", feed.server().baseUrl());
}

} // namespace demo
